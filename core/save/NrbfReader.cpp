/*
 * Decodes a byte stream in the .NET binary serialization format into a Document of objects keyed
 * by id, or refuses it whole. NrbfReader::Read runs one Parser over the bytes. Run checks the
 * header and then takes records one at a time; ObjectRecord decodes an object, and its members and
 * array slots come through ValueRecord, which may recurse into further objects. A finished object
 * goes into the document, and the ReadValue returned for it holds only its id. Bad input throws,
 * which Read turns into an empty result.
 */
#include "core/save/NrbfReader.h"

#include <bit>
#include <set>
#include <stdexcept>

namespace nrbf {

namespace {

struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The layout a class record declares. The types and primitives run parallel to memberNames; the
// names are shared, so many objects of one class hold a single list.
struct ClassMeta {
    std::string name;
    std::shared_ptr<const std::vector<std::string>> memberNames;
    std::vector<BinaryType> types;
    std::vector<PrimitiveType> primitives;  // for Primitive and PrimitiveArray members
};

// Makes one pass over one stream. It keeps a reference to the options, which must outlive it, and
// Run moves the document out, so a Parser is used once.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const ReadOptions& options) : _bytes(bytes), _options(options) {}

    Document Run() {
        if (_bytes.size() > NrbfReader::MaxStreamBytes) throw Refused("stream too long");
        if (RecordByte() != RecordType::SerializedStreamHeader) throw Refused("no stream header");
        _doc.rootId = I32();
        I32();  // header id
        std::int32_t major = I32();
        std::int32_t minor = I32();
        if (major != 1 || minor != 0) throw Refused("unknown format version");
        // Records are taken until MessageEnd. A stream that stops without one fails in U8, and
        // bytes after it are not read.
        for (;;) {
            RecordType type = RecordByte();
            if (type == RecordType::MessageEnd) break;
            if (type == RecordType::BinaryLibrary) {
                Library();
                continue;
            }
            ReadValue v = ObjectRecord(type, 0);
            if (v.kind != ReadValue::Kind::Ref) throw Refused("a top-level record that is no object");
        }
        if (!_doc.Find(_doc.rootId)) throw Refused("root object missing");
        // Checked last because a reference may name an object that comes later in the stream, or
        // the very object it sits in.
        for (std::int32_t ref : _refs)
            if (!_doc.Find(ref)) throw Refused("reference to a missing object");
        return std::move(_doc);
    }

private:
    // Primitive readers.
    void Need(std::size_t n) const {
        // The position moves only past bytes checked here, so it never exceeds the size and the
        // subtraction cannot wrap.
        if (_bytes.size() - _pos < n) throw Refused("stream ends early");
    }
    std::uint8_t U8() {
        Need(1);
        return _bytes[_pos++];
    }
    // Lowest byte first, whatever the host's byte order: the bytes 2c 01 give 0x012c, which is
    // 300. A 64-bit result limits n to 8.
    std::uint64_t Le(int n) {
        Need(n);
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i) v |= std::uint64_t(_bytes[_pos + i]) << (8 * i);
        _pos += n;
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Le(4))); }
    std::int32_t Count(std::int32_t max) {
        std::int32_t n = I32();
        if (n < 0 || n > max) throw Refused("count out of range");
        return n;
    }
    // The length comes in groups of seven bits, lowest first, with the top bit set while more
    // follow: ac 02 gives 0x2c + (2 << 7) = 300. A sixth group is refused, and the bytes must be
    // there before the string is built.
    std::string Text() {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) throw Refused("string length too long");
            std::uint8_t group = U8();
            length |= std::uint32_t(group & 0x7f) << shift;
            if (!(group & 0x80)) break;
        }
        if (length > 0x7fffffffu) throw Refused("string length too long");
        Need(length);
        std::string s(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
        _pos += length;
        return s;
    }
    RecordType RecordByte() {
        std::uint8_t b = U8();
        if (b > static_cast<std::uint8_t>(RecordType::ArraySingleString)) throw Refused("unknown record type");
        return static_cast<RecordType>(b);
    }
    PrimitiveType Primitive() {
        std::uint8_t b = U8();
        if (b < 1 || b > 16 || b == 4) throw Refused("unknown primitive type");
        return static_cast<PrimitiveType>(b);
    }
    BinaryType Binary() {
        std::uint8_t b = U8();
        if (b > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) throw Refused("unknown member type");
        return static_cast<BinaryType>(b);
    }

    // Reads a bare value with no type tag in front, so the caller has to know the type; a wrong
    // one would shift everything read after it.
    ReadValue PrimitiveValue(PrimitiveType type) {
        ReadValue v;
        v.kind = ReadValue::Kind::Primitive;
        v.primitive = type;
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte: v.integer = U8(); break;
            // The narrow cast restores the sign: the byte ff gives -1 here but 255 as a Byte.
            case PrimitiveType::SByte: v.integer = static_cast<std::int8_t>(U8()); break;
            case PrimitiveType::Int16: v.integer = static_cast<std::int16_t>(Le(2)); break;
            case PrimitiveType::UInt16: v.integer = static_cast<std::uint16_t>(Le(2)); break;
            case PrimitiveType::Int32: v.integer = I32(); break;
            case PrimitiveType::UInt32: v.integer = static_cast<std::uint32_t>(Le(4)); break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::TimeSpan:
            // UInt64 shares the signed cast and keeps its bits, so 2^64 - 1 becomes -1. TimeSpan
            // and DateTime stay raw 64-bit numbers.
            case PrimitiveType::DateTime: v.integer = static_cast<std::int64_t>(Le(8)); break;
            case PrimitiveType::Single: v.real = std::bit_cast<float>(static_cast<std::uint32_t>(Le(4))); break;
            case PrimitiveType::Double: v.real = std::bit_cast<double>(Le(8)); break;
            case PrimitiveType::Char: {
                std::uint8_t lead = U8();
                // The lead byte tells how many UTF-8 bytes follow: c3 >> 5 is 6, so one more; e2
                // >> 4 is e, so two more. A continuation byte such as 80 matches no case and is
                // refused.
                int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
                if (extra < 0) throw Refused("bad character");
                Need(extra);
                _pos += extra;
                v.integer = lead;
                break;
            }
            // A Decimal is stored as text; it is read only to move past it, and the value returned
            // carries no number.
            case PrimitiveType::Decimal: Text(); break;
            default: throw Refused("primitive type without a value");
        }
        return v;
    }

    void Library() {
        std::int32_t id = I32();
        Text();
        // Libraries draw on the same ids as objects, so neither may reuse one of the other's.
        ClaimId(id);
        _libraries.insert(id);
    }
    void CheckLibrary(std::int32_t id) const {
        if (!_libraries.contains(id)) throw Refused("unknown library");
    }
    void ClaimId(std::int32_t id) {
        if (id == 0) throw Refused("object id 0");
        if (!_ids.insert(id).second) throw Refused("object id used twice");
    }
    ReadObject& NewObject(std::int32_t id, ReadObject::Kind kind) {
        ClaimId(id);
        Charge(sizeof(ReadObject));
        ReadObject& o = _doc.objects[id];
        o.kind = kind;
        return o;
    }
    // Called with the count before the values are reserved or read, so a stream that claims too
    // large an array is refused before memory is taken for it.
    void CountValues(std::size_t n) {
        _values += n;
        if (_values > NrbfReader::MaxValues) throw Refused("too many values");
        Charge(n * sizeof(ReadValue));
    }
    // Adds to the decoded size kept in the document and stops once the caller's maxBytes is
    // passed. Small input can decode to far more: a five-byte null run may fill a whole array.
    void Charge(std::size_t n) {
        _doc.bytes += n;
        if (_doc.bytes > _options.maxBytes) throw Refused("the stream decodes beyond its bound");
    }

    // A record in a member value or array slot position.
    ReadValue ValueRecord(int depth) {
        for (;;) {
            RecordType type = RecordByte();
            switch (type) {
                // A library may be declared just ahead of the value that needs it; the continue
                // goes round the for loop to read that value.
                case RecordType::BinaryLibrary: Library(); continue;
                case RecordType::MemberReference: {
                    ReadValue v;
                    v.kind = ReadValue::Kind::Ref;
                    v.ref = I32();
                    _refs.push_back(v.ref);
                    return v;
                }
                case RecordType::ObjectNull: return ReadValue{};
                case RecordType::MemberPrimitiveTyped: return PrimitiveValue(Primitive());
                // Depth grows only here, so it counts objects written inside objects, and MaxDepth
                // bounds the recursion. References add no depth.
                default: return ObjectRecord(type, depth + 1);
            }
        }
    }

    ReadValue ObjectRecord(RecordType type, int depth) {
        if (depth > NrbfReader::MaxDepth) throw Refused("records nested too deep");
        ReadValue ref;
        ref.kind = ReadValue::Kind::Ref;
        switch (type) {
            case RecordType::ClassWithId: {
                std::int32_t id = I32();
                std::int32_t metaId = I32();
                // The id must be that of an object whose own record spelled out the layout;
                // another ClassWithId object is not in this map.
                auto it = _classes.find(metaId);
                if (it == _classes.end()) throw Refused("class record points to no class");
                ref.ref = id;
                ClassBody(id, it->second, depth);
                return ref;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                ClassMeta meta;
                std::int32_t id = I32();
                meta.name = Text();
                std::int32_t n = Count(NrbfReader::MaxMembers);
                auto names = std::make_shared<std::vector<std::string>>();
                for (std::int32_t i = 0; i < n; ++i) {
                    names->push_back(Text());
                    Charge(sizeof(std::string) + names->back().size());
                }
                meta.memberNames = names;
                Charge(sizeof(ClassMeta) + meta.name.size());
                meta.primitives.resize(n, PrimitiveType::Null);
                if (type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes) {
                    // The stream holds all type codes first and then the extra data of each
                    // member, so this takes two loops.
                    for (std::int32_t i = 0; i < n; ++i) meta.types.push_back(Binary());
                    for (std::int32_t i = 0; i < n; ++i) AdditionalInfo(meta.types[i], meta.primitives[i]);
                } else {
                    // Without member types a primitive value is bare: its type is the class's.
                    for (std::int32_t i = 0; i < n; ++i) {
                        std::optional<PrimitiveType> known;
                        if (_options.memberTypes) known = _options.memberTypes(meta.name, (*names)[i]);
                        meta.types.push_back(known ? BinaryType::Primitive : BinaryType::Object);
                        if (known) meta.primitives[i] = *known;
                    }
                }
                if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes)
                    CheckLibrary(I32());
                // The layout is registered before the body is read, so an object nested inside may
                // use the same class. ClassBody keeps a reference to it while nested records add
                // more classes, which works because std::map entries do not move.
                auto [it, added] = _classes.emplace(id, std::move(meta));
                if (!added) throw Refused("object id used twice");
                ref.ref = id;
                ClassBody(id, it->second, depth);
                return ref;
            }
            case RecordType::BinaryObjectString: {
                std::int32_t id = I32();
                std::string text = Text();
                Charge(text.size());
                NewObject(id, ReadObject::Kind::String).name = std::move(text);
                ref.ref = id;
                return ref;
            }
            case RecordType::BinaryArray: {
                std::int32_t id = I32();
                auto arrayType = U8();
                if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
                    throw Refused("unknown array kind");
                std::int32_t rank = I32();
                if (rank < 1 || rank > 32) throw Refused("array rank out of range");
                std::int64_t total = 1;
                for (std::int32_t i = 0; i < rank; ++i) {
                    // Each length and the running product are held to MaxArrayLength, so the
                    // 64-bit product cannot overflow. Lengths 3 and 4 make 12 slots in one flat
                    // list; a zero length makes the total 0.
                    total *= Count(NrbfReader::MaxArrayLength);
                    if (total > NrbfReader::MaxArrayLength) throw Refused("array too long");
                }
                bool offset = arrayType >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
                bool zeroBased = true;
                // The &= does not short-circuit, so each lower bound is read even after a non-zero
                // one; skipping any would misplace the rest of the record.
                if (offset)
                    for (std::int32_t i = 0; i < rank; ++i) zeroBased &= I32() == 0;
                BinaryType elementType = Binary();
                PrimitiveType primitive = PrimitiveType::Null;
                std::string elementName = AdditionalInfo(elementType, primitive);
                ReadObject& o = NewObject(id, ReadObject::Kind::Array);
                Charge(elementName.size());
                o.name = elementName;
                o.arrayOfClass = rank == 1 && zeroBased &&
                                 (arrayType == static_cast<std::uint8_t>(BinaryArrayType::Single) ||
                                  arrayType == static_cast<std::uint8_t>(BinaryArrayType::SingleOffset)) &&
                                 (elementType == BinaryType::Class || elementType == BinaryType::SystemClass);
                ref.ref = id;
                if (elementType == BinaryType::Primitive)
                    PrimitiveSlots(id, static_cast<std::int32_t>(total), primitive);
                else
                    RecordSlots(id, static_cast<std::int32_t>(total), depth);
                return ref;
            }
            case RecordType::ArraySinglePrimitive: {
                std::int32_t id = I32();
                std::int32_t length = Count(NrbfReader::MaxArrayLength);
                PrimitiveType primitive = Primitive();
                NewObject(id, ReadObject::Kind::Array);
                PrimitiveSlots(id, length, primitive);
                ref.ref = id;
                return ref;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                std::int32_t id = I32();
                std::int32_t length = Count(NrbfReader::MaxArrayLength);
                NewObject(id, ReadObject::Kind::Array);
                RecordSlots(id, length, depth);
                ref.ref = id;
                return ref;
            }
            default:
                throw Refused("record not allowed here");
        }
    }

    // Returns the class name for class types and an empty string otherwise; primitive is set only
    // for the two primitive kinds. The data must be read even where the caller drops the name, to
    // keep the position right.
    std::string AdditionalInfo(BinaryType type, PrimitiveType& primitive) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                primitive = Primitive();
                return {};
            case BinaryType::SystemClass: return Text();
            case BinaryType::Class: {
                std::string name = Text();
                CheckLibrary(I32());
                return name;
            }
            default: return {};
        }
    }

    void ClassBody(std::int32_t id, const ClassMeta& meta, int depth) {
        std::vector<ReadValue> values;
        const std::size_t n = meta.memberNames->size();
        CountValues(n);
        values.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (meta.types[i] == BinaryType::Primitive)
                values.push_back(PrimitiveValue(meta.primitives[i]));
            else
                values.push_back(ValueRecord(depth));
        }
        // The object enters the document after its members are read, so nested objects claim their
        // ids first.
        ReadObject& o = NewObject(id, ReadObject::Kind::Class);
        Charge(meta.name.size());
        o.name = meta.name;
        o.memberNames = meta.memberNames;
        o.values = std::move(values);
    }

    void PrimitiveSlots(std::int32_t id, std::int32_t length, PrimitiveType primitive) {
        CountValues(length);
        std::vector<ReadValue> values;
        values.reserve(length);
        for (std::int32_t i = 0; i < length; ++i) values.push_back(PrimitiveValue(primitive));
        _doc.objects[id].values = std::move(values);
    }

    void RecordSlots(std::int32_t id, std::int32_t length, int depth) {
        CountValues(length);
        std::vector<ReadValue> values;
        while (static_cast<std::int32_t>(values.size()) < length) {
            std::size_t mark = _pos;
            RecordType type = RecordByte();
            // Stays -1 when the record is no null run. With 3 of 10 slots filled, a run of 7 is
            // accepted, while 8 or 0 is refused.
            std::int64_t nulls = -1;
            if (type == RecordType::ObjectNullMultiple256) nulls = U8();
            if (type == RecordType::ObjectNullMultiple) nulls = I32();
            if (nulls >= 0) {
                if (nulls < 1 || nulls > length - static_cast<std::int64_t>(values.size()))
                    throw Refused("null run out of range");
                values.resize(values.size() + nulls);
                continue;
            }
            // Steps back over the type byte, since ValueRecord reads it itself. A negative run
            // count also ends up here and is refused further down, as a null run is no object
            // record.
            _pos = mark;
            values.push_back(ValueRecord(depth));
        }
        _doc.objects[id].values = std::move(values);
    }

    std::span<const std::uint8_t> _bytes;
    const ReadOptions& _options;
    std::size_t _pos = 0;
    std::size_t _values = 0;
    Document _doc;
    std::map<std::int32_t, ClassMeta> _classes;
    std::set<std::int32_t> _ids;
    std::set<std::int32_t> _libraries;
    std::vector<std::int32_t> _refs;
};

}  // namespace

// Catches standard exceptions as well as Refused, so a failed allocation also gives an empty
// result. The partly filled document goes with the parser; error may be null and is left untouched
// on success.
std::optional<Document> NrbfReader::Read(std::span<const std::uint8_t> bytes, const ReadOptions& options,
                                         std::string* error) {
    try {
        return Parser(bytes, options).Run();
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace nrbf
