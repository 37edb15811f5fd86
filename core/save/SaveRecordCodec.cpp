/*
 * Converts progress records to and from NRBF object graphs. Encoding goes through GraphBuilder,
 * which adds strings, arrays and lists to one writer before the class records that refer to them,
 * and writes from the root last. Decoding goes through DecodeWith, which parses the stream under a
 * byte bound, checks the class of each object, then lets a RecordReader walk from the root and
 * copy out typed records. The helpers below DecodeWith's call throw on bad data; DecodeWith turns
 * that into false and a reason, and each Decode assigns its output as its last step.
 */
#include "core/save/SaveRecordCodec.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "core/save/NrbfReader.h"
#include "core/save/NrbfWriter.h"

using nrbf::BinaryType;
using nrbf::MemberSpec;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {

constexpr const char* StageClass = "StageProgress";
constexpr const char* LevelClass = "LevelProgress";

// Builds the graph the game's records make: progress names are one shared string each
// (the enum's cached name), every other string its own object, lists grown by Add calls
// (capacity 4, then doubling) and empty lists of one element class sharing one array.
class GraphBuilder {
public:
    GraphBuilder() : _writer(std::string(SaveRecordCodec::LibraryName)) {}

    nrbf::NrbfWriter& writer() { return _writer; }

    Value Text(const std::string& text) { return Value::Ref(_writer.AddString(text)); }
    // An absent name becomes a null reference, which stays distinct from an empty string: the
    // reader turns the one into nullopt and the other into an empty text.
    Value Text(const std::optional<std::string>& text) { return text ? Text(*text) : Value::Null(); }
    // The first use of a name adds its string object and later uses return the same id. Three
    // levels that are "Locked" therefore refer to one object, while three equal level ids passed
    // to Text make three.
    Value ProgressName(const std::string& name) {
        auto it = _names.find(name);
        if (it == _names.end()) it = _names.emplace(name, _writer.AddString(name)).first;
        return Value::Ref(it->second);
    }

    Value List(const std::string& elementClass, const std::vector<Value>& elements) {
        int size = static_cast<int>(elements.size());
        int array;
        if (size == 0) {
            // The cache is keyed by element class, so an empty stage list and an empty level list
            // keep separate arrays, as each array carries its own element class. The list objects
            // themselves are still made anew on each call.
            auto it = _emptyArrays.find(elementClass);
            if (it == _emptyArrays.end()) it = _emptyArrays.emplace(elementClass, _writer.AddArray(elementClass, {})).first;
            array = it->second;
        } else {
            // With 5 elements the capacity goes from 4 to 8 and the last three slots are null;
            // with exactly 4 it stays 4. The padding is part of the stored bytes, so a tightly
            // sized array would change the output.
            int capacity = 4;
            while (capacity < size) capacity *= 2;
            std::vector<Value> slots = elements;
            slots.resize(capacity, Value::Null());
            array = _writer.AddArray(elementClass, std::move(slots));
        }
        std::vector<MemberSpec> members{
            {"_items", BinaryType::Class, PrimitiveType::Null, elementClass + "[]"},
            {"_size", BinaryType::Primitive, PrimitiveType::Int32, {}},
            {"_version", BinaryType::Primitive, PrimitiveType::Int32, {}},
        };
        // The size also fills _version, because a .NET list raises its version by one on each Add:
        // a list grown by 5 calls holds 5 in both members.
        return Value::Ref(_writer.AddClass(SaveRecordCodec::ListClassName(elementClass), true, std::move(members),
                                           {Value::Ref(array), Value::Int(size), Value::Int(size)}));
    }

    Value Level(const LevelProgress& level) {
        std::vector<MemberSpec> members{
            {"id", BinaryType::String, PrimitiveType::Null, {}},
            {"name", BinaryType::String, PrimitiveType::Null, {}},
            {"progress", BinaryType::String, PrimitiveType::Null, {}},
            {"timeSpent", BinaryType::Primitive, PrimitiveType::Single, {}},
            {"completionTime", BinaryType::Primitive, PrimitiveType::Single, {}},
        };
        // The values must stand in the same order as the members above. A braced list is evaluated
        // left to right, so the id, name and progress strings also reach the writer in that order.
        return Value::Ref(_writer.AddClass(LevelClass, false, std::move(members),
                                           {Text(level.id), Text(level.name), ProgressName(level.progress),
                                            Value::Float(level.timeSpent), Value::Float(level.completionTime)}));
    }

    Value Levels(const std::vector<LevelProgress>& levels) {
        std::vector<Value> elements;
        for (const LevelProgress& level : levels) elements.push_back(Level(level));
        return List(LevelClass, elements);
    }

    Value Stages(const std::vector<StageProgress>& stages) {
        std::vector<Value> elements;
        for (const StageProgress& stage : stages) {
            std::vector<MemberSpec> members{
                {"id", BinaryType::String, PrimitiveType::Null, {}},
                {"progress", BinaryType::String, PrimitiveType::Null, {}},
                {"levels", BinaryType::SystemClass, PrimitiveType::Null, SaveRecordCodec::ListClassName(LevelClass)},
            };
            // Levels runs while this record's values are being built, so a stage's strings, level
            // records and level list are added before the stage itself. The outer stage list comes
            // after all its stages, because it needs their ids.
            elements.push_back(Value::Ref(_writer.AddClass(
                StageClass, false, std::move(members), {Text(stage.id), ProgressName(stage.progress), Levels(stage.levels)})));
        }
        return List(StageClass, elements);
    }

private:
    nrbf::NrbfWriter _writer;
    // Shared by the whole graph of one builder: both volumes use the same name strings, and a new
    // Encode call starts afresh.
    std::map<std::string, int> _names;
    std::map<std::string, int> _emptyArrays;
};

// Reads the typed records back out of a parsed stream, checking every class, member and
// count, refusing cycles and bounding how many records and bytes a shared sub-graph may
// expand to (the stream shares, the records copy).
class RecordReader {
public:
    // Keeps a reference to the document, which must outlive the reader. The count starts at the
    // bytes the parse has already used, so parsing and copying draw on one bound.
    RecordReader(const nrbf::Document& doc, std::size_t maxBytes) : _doc(doc), _bytes(doc.bytes), _maxBytes(maxBytes) {}

    const nrbf::ReadObject& Root() const { return Object(_doc.rootId); }

    const nrbf::ReadObject& Object(std::int32_t id) const {
        const nrbf::ReadObject* o = _doc.Find(id);
        if (!o) throw std::runtime_error("reference to a missing object");
        return *o;
    }

    // Gives null both for an object without member names and for a name it does not carry. Values
    // are matched to names by index, so the stored order of members does not matter to the
    // callers.
    static const nrbf::ReadValue* Member(const nrbf::ReadObject& o, std::string_view name) {
        if (!o.memberNames) return nullptr;
        const std::vector<std::string>& names = *o.memberNames;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return &o.values[i];
        return nullptr;
    }
    static const nrbf::ReadValue& Required(const nrbf::ReadObject& o, std::string_view name) {
        const nrbf::ReadValue* v = Member(o, name);
        if (!v) throw std::runtime_error("member missing: " + std::string(name));
        return *v;
    }

    // Null gives nullopt; a reference must lead to a string object. The text is charged on each
    // read, since each record gets its own copy: a 1,000-byte string shared by 10 levels costs
    // 10,000 bytes.
    std::optional<std::string> OptionalString(const nrbf::ReadValue& v) {
        if (v.kind == nrbf::ReadValue::Kind::Null) return std::nullopt;
        if (v.kind != nrbf::ReadValue::Kind::Ref) throw std::runtime_error("string member holds a primitive");
        const nrbf::ReadObject& o = Object(v.ref);
        if (o.kind != nrbf::ReadObject::Kind::String) throw std::runtime_error("string member holds a record");
        Charge(o.name.size());
        return o.name;
    }
    // Merges null into an empty text, for members whose record field is not optional. Encoding
    // such a record again writes an empty string object in place of the null.
    std::string String(const nrbf::ReadValue& v) { return OptionalString(v).value_or(std::string()); }

    void Charge(std::size_t n) {
        _bytes += n;
        if (_bytes > _maxBytes) throw std::runtime_error("the records decode beyond their bound");
    }

    static float Single(const nrbf::ReadValue& v) {
        if (v.kind != nrbf::ReadValue::Kind::Primitive || v.primitive != PrimitiveType::Single)
            throw std::runtime_error("time member is not a Single");
        return static_cast<float>(v.real);
    }

    // Compares the class name alone and leaves the library unchecked, which is what lets streams
    // naming another library through.
    const nrbf::ReadObject& Class(const nrbf::ReadValue& v, std::string_view name) const {
        if (v.kind != nrbf::ReadValue::Kind::Ref) throw std::runtime_error("record expected");
        const nrbf::ReadObject& o = Object(v.ref);
        if (o.kind != nrbf::ReadObject::Kind::Class || o.name != name)
            throw std::runtime_error("unexpected class " + o.name);
        return o;
    }

    // The elements of a framework list of `elementClass`, in order.
    template <class Fn>
    void List(const nrbf::ReadValue& v, const std::string& elementClass, Fn&& each) {
        if (v.kind != nrbf::ReadValue::Kind::Ref) throw std::runtime_error("list expected");
        // The list's id stays open until its last element is read, so a list met again inside
        // itself is refused. Two stages that refer to one list one after the other are fine,
        // because Leave has closed it by then. An exception skips the Leave calls, which does no
        // harm as the reader is then dropped.
        Enter(v.ref);
        const nrbf::ReadObject& list = Object(v.ref);
        if (list.kind != nrbf::ReadObject::Kind::Class || !IsListOf(list.name, elementClass))
            throw std::runtime_error("unexpected list class " + list.name);
        const nrbf::ReadValue& items = Required(list, "_items");
        const nrbf::ReadValue& size = Required(list, "_size");
        if (size.kind != nrbf::ReadValue::Kind::Primitive || size.primitive != PrimitiveType::Int32)
            throw std::runtime_error("_size is not an Int32");
        if (items.kind != nrbf::ReadValue::Kind::Ref) throw std::runtime_error("_items is not an array");
        const nrbf::ReadObject& array = Object(items.ref);
        if (array.kind != nrbf::ReadObject::Kind::Array || !array.arrayOfClass || array.name != elementClass)
            throw std::runtime_error("_items is not an array of " + elementClass);
        // The size may be anything from 0 to the array length. For 5 elements in an 8-slot array
        // only the first 5 slots are read, and the padding behind them is not looked at.
        if (size.integer < 0 || size.integer > static_cast<std::int64_t>(array.values.size()))
            throw std::runtime_error("_size beyond the array");
        Enter(items.ref);
        for (std::int64_t i = 0; i < size.integer; ++i) {
            const nrbf::ReadValue& slot = array.values[static_cast<std::size_t>(i)];
            // A null inside the counted part is refused, since a record has no way to stand for a
            // missing stage or level.
            if (slot.kind != nrbf::ReadValue::Kind::Ref) throw std::runtime_error("list element missing");
            // The count runs over the whole decode, with stages and levels together, and counts a
            // shared record once per use. The 65,536th record still passes and the next one
            // throws.
            if (++_expanded > MaxRecords) throw std::runtime_error("too many records");
            // Charges the larger of the two record sizes for either kind, before the element is
            // copied. This covers the fixed part of a record; its strings are charged as they are
            // read.
            Charge(std::max(sizeof(LevelProgress), sizeof(StageProgress)));
            Enter(slot.ref);
            // For a stage this call reads the nested level list while the stage, its list and its
            // array are all still open, so a cycle through any of them is noticed.
            each(Class(slot, elementClass));
            Leave(slot.ref);
        }
        Leave(items.ref);
        Leave(v.ref);
    }

    LevelProgress Level(const nrbf::ReadObject& o) {
        LevelProgress level;
        level.id = String(Required(o, "id"));
        level.name = OptionalString(Required(o, "name"));
        level.progress = String(Required(o, "progress"));
        level.timeSpent = Single(Required(o, "timeSpent"));
        level.completionTime = Single(Required(o, "completionTime"));
        return level;
    }

    std::vector<LevelProgress> Levels(const nrbf::ReadValue& v) {
        std::vector<LevelProgress> levels;
        List(v, LevelClass, [&](const nrbf::ReadObject& o) { levels.push_back(Level(o)); });
        return levels;
    }

    std::vector<StageProgress> Stages(const nrbf::ReadValue& v) {
        std::vector<StageProgress> stages;
        List(v, StageClass, [&](const nrbf::ReadObject& o) {
            StageProgress stage;
            stage.id = String(Required(o, "id"));
            stage.progress = String(Required(o, "progress"));
            // A null here is refused as "list expected"; a stage without levels must refer to a
            // list whose size is 0.
            stage.levels = Levels(Required(o, "levels"));
            stages.push_back(std::move(stage));
        });
        return stages;
    }

private:
    static constexpr std::size_t MaxRecords = 1u << 16;

    static bool IsListOf(const std::string& name, const std::string& elementClass) {
        // The comma closes the element name, so a list of "LevelProgressX" does not pass as one of
        // "LevelProgress". What follows it, up to the closing brackets, may be any text of at
        // least one character, which leaves the library open.
        const std::string head = "System.Collections.Generic.List`1[[" + elementClass + ",";
        return name.size() > head.size() + 2 && name.compare(0, head.size(), head) == 0 &&
               name.compare(name.size() - 2, 2, "]]") == 0;
    }
    void Enter(std::int32_t id) {
        // insert reports false when the id is already in the set, meaning the walk has come back
        // to an object it is still inside.
        if (!_open.insert(id).second) throw std::runtime_error("the records form a cycle");
    }
    void Leave(std::int32_t id) { _open.erase(id); }

    const nrbf::Document& _doc;
    // Ids on the path from the first list down to the current element, not all ids visited;
    // keeping closed ids here would refuse legitimate sharing.
    std::set<std::int32_t> _open;
    std::size_t _expanded = 0;
    std::size_t _bytes;
    std::size_t _maxBytes;
};

// Members whose values a class record without member types carries bare.
std::optional<PrimitiveType> StoredMemberType(std::string_view className, std::string_view member) {
    // The prefix alone decides, whatever the element class: the reader needs the type to get past
    // the value, and CheckOnlyStoredClasses judges the class afterwards. A member not named here
    // gives nullopt.
    if (className.starts_with("System.Collections.Generic.List`1[[") && (member == "_size" || member == "_version"))
        return PrimitiveType::Int32;
    if (className == LevelClass && (member == "timeSpent" || member == "completionTime")) return PrimitiveType::Single;
    if (className == "Progress" && member == "value__") return PrimitiveType::Int32;
    return std::nullopt;
}

// Every object of the stream must be of the stored form: strings, the record classes, the
// framework lists of the two element classes and one-dimensional arrays of them.
void CheckOnlyStoredClasses(const nrbf::Document& doc) {
    // A looser test than RecordReader::IsListOf: it ignores the end of the name. A list that a
    // record really uses still has to pass the stricter one.
    auto isList = [](const std::string& name) {
        for (const char* element : {StageClass, LevelClass}) {
            const std::string head = "System.Collections.Generic.List`1[[" + std::string(element) + ",";
            if (name.compare(0, head.size(), head) == 0) return true;
        }
        return false;
    };
    // Goes over all parsed objects, not just those the root leads to, so one foreign class refuses
    // the stream even when no record refers to it.
    for (const auto& [id, o] : doc.objects) {
        switch (o.kind) {
            case nrbf::ReadObject::Kind::String: break;
            case nrbf::ReadObject::Kind::Array:
                if (!o.arrayOfClass || (o.name != StageClass && o.name != LevelClass))
                    throw std::runtime_error("array of another kind");
                break;
            case nrbf::ReadObject::Kind::Class:
                if (o.name != "ProgressData" && o.name != StageClass && o.name != LevelClass &&
                    o.name != "CustomLevelProgress" && o.name != "Progress" && !isList(o.name))
                    throw std::runtime_error("class outside the save format: " + o.name);
                break;
        }
    }
}

template <class Fn>
bool DecodeWith(std::span<const std::uint8_t> bytes, std::string* error, Fn&& fn) {
    // Collected locally because the caller may pass no error pointer.
    std::string reason;
    nrbf::ReadOptions options;
    options.memberTypes = StoredMemberType;
    // A 1,000-byte file may use 32,000 bytes; from 2 MiB upwards the fixed 64 MiB cap decides. The
    // same figure goes to the parser and to the RecordReader, which continues the parser's count.
    options.maxBytes = std::min<std::size_t>(SaveRecordCodec::MaxDecodeBytes, SaveRecordCodec::DecodeBytesPerFileByte * bytes.size());
    auto doc = nrbf::NrbfReader::Read(bytes, options, &reason);
    if (!doc) {
        if (error) *error = reason;
        return false;
    }
    // A failed parse comes back as an empty result, while the checks and the record walk report by
    // throwing. Both end as false with a reason, so an exception derived from std::exception does
    // not reach the caller.
    try {
        CheckOnlyStoredClasses(*doc);
        RecordReader reader(*doc, options.maxBytes);
        fn(reader);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

}  // namespace

std::string SaveRecordCodec::ListClassName(std::string_view elementClass) {
    // For "LevelProgress" the text is the list prefix, then "LevelProgress, Assembly-CSharp, " and
    // the rest of the library name, then two closing brackets. IsListOf accepts this form, so a
    // change here must keep the two in step.
    return "System.Collections.Generic.List`1[[" + std::string(elementClass) + ", " + std::string(LibraryName) + "]]";
}

SaveRecordCodec::Bytes SaveRecordCodec::Encode(const ProgressData& data) {
    GraphBuilder b;
    // Separate statements fix the order in which objects are added: version, first volume, second
    // volume. One builder serves both volumes, so progress names and empty arrays are shared
    // across them.
    Value version = b.Text(data.version);
    Value stages = b.Stages(data.stages);
    // An absent second volume is stored as null and an empty one as a list of size 0; Decode keeps
    // the two apart.
    Value volumeTwo = data.volumeTwo ? b.Stages(*data.volumeTwo) : Value::Null();
    std::string listClass = ListClassName(StageClass);
    std::vector<MemberSpec> members{
        {"version", BinaryType::String, PrimitiveType::Null, {}},
        {"stages", BinaryType::SystemClass, PrimitiveType::Null, listClass},
        {"volumeTwo", BinaryType::SystemClass, PrimitiveType::Null, listClass},
    };
    // The root is added last, once the ids of its three values are known, and Write starts from
    // it.
    int root = b.writer().AddClass("ProgressData", false, std::move(members), {version, stages, volumeTwo});
    return b.writer().Write(root);
}

SaveRecordCodec::Bytes SaveRecordCodec::Encode(const CustomLevelProgress& data) {
    GraphBuilder b;
    Value levels = b.Levels(data.levels);
    std::vector<MemberSpec> members{{"levels", BinaryType::SystemClass, PrimitiveType::Null, ListClassName(LevelClass)}};
    int root = b.writer().AddClass("CustomLevelProgress", false, std::move(members), {levels});
    return b.writer().Write(root);
}

SaveRecordCodec::Bytes SaveRecordCodec::Encode(const std::string& text) {
    nrbf::NrbfWriter writer{std::string(LibraryName)};
    return writer.Write(writer.AddString(text));
}

SaveRecordCodec::Bytes SaveRecordCodec::Encode(Progress progress) {
    nrbf::NrbfWriter writer{std::string(LibraryName)};
    // An enum is stored as a class with the single Int32 member value__, the field .NET keeps an
    // enum's number in. The number is written, not the name, so reordering the members of Progress
    // would change the meaning of stored values.
    int root = writer.AddClass("Progress", false, {{"value__", BinaryType::Primitive, PrimitiveType::Int32, {}}},
                               {Value::Int(static_cast<std::int32_t>(progress))});
    return writer.Write(root);
}

bool SaveRecordCodec::Decode(std::span<const std::uint8_t> bytes, ProgressData& out, std::string* error) {
    return DecodeWith(bytes, error, [&](RecordReader& r) {
        const nrbf::ReadObject& root = r.Root();
        if (root.kind != nrbf::ReadObject::Kind::Class || root.name != "ProgressData")
            throw std::runtime_error("root is not ProgressData");
        ProgressData data;
        data.version = r.String(RecordReader::Required(root, "version"));
        data.stages = r.Stages(RecordReader::Required(root, "stages"));
        // Looked up with Member, not Required, because the volume may be missing altogether. A
        // missing member and a null one both give nullopt, which needs the explicit reset: a new
        // ProgressData starts with an empty list here.
        const nrbf::ReadValue* volumeTwo = RecordReader::Member(root, "volumeTwo");
        if (volumeTwo && volumeTwo->kind != nrbf::ReadValue::Kind::Null)
            data.volumeTwo = r.Stages(*volumeTwo);
        else
            data.volumeTwo.reset();
        // Assigned only after everything has been read, so a throw further up leaves the caller's
        // record as it was.
        out = std::move(data);
    });
}

bool SaveRecordCodec::Decode(std::span<const std::uint8_t> bytes, CustomLevelProgress& out, std::string* error) {
    return DecodeWith(bytes, error, [&](RecordReader& r) {
        const nrbf::ReadObject& root = r.Root();
        if (root.kind != nrbf::ReadObject::Kind::Class || root.name != "CustomLevelProgress")
            throw std::runtime_error("root is not CustomLevelProgress");
        CustomLevelProgress data;
        data.levels = r.Levels(RecordReader::Required(root, "levels"));
        out = std::move(data);
    });
}

bool SaveRecordCodec::Decode(std::span<const std::uint8_t> bytes, std::string& out, std::string* error) {
    return DecodeWith(bytes, error, [&](RecordReader& r) {
        const nrbf::ReadObject& root = r.Root();
        if (root.kind != nrbf::ReadObject::Kind::String) throw std::runtime_error("root is not a string");
        // The root string is reached without OptionalString, so its copy has to be charged here.
        r.Charge(root.name.size());
        out = root.name;
    });
}

bool SaveRecordCodec::Decode(std::span<const std::uint8_t> bytes, Progress& out, std::string* error) {
    return DecodeWith(bytes, error, [&](RecordReader& r) {
        const nrbf::ReadObject& root = r.Root();
        if (root.kind != nrbf::ReadObject::Kind::Class || root.name != "Progress")
            throw std::runtime_error("root is not a Progress");
        const nrbf::ReadValue& v = RecordReader::Required(root, "value__");
        // The range is tested before the cast, so a negative number or one above Completed never
        // becomes a Progress. The type test comes first, since integer is meaningful only for an
        // Int32 here.
        if (v.kind != nrbf::ReadValue::Kind::Primitive || v.primitive != PrimitiveType::Int32 || v.integer < 0 ||
            v.integer > static_cast<std::int64_t>(Progress::Completed))
            throw std::runtime_error("value__ is no Progress");
        out = static_cast<Progress>(v.integer);
    });
}
