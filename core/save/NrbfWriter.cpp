/*
 * Serializes a graph held as a flat list of nodes that refer to each other by index. The Add calls
 * append nodes, and Write turns one root and what it reaches into bytes. Write drains a queue
 * through WriteNode, which hands members and slots to WriteMemberValue and WriteReferenceOrString;
 * the latter queues records met for the first time. VisitId numbers objects as they are
 * referenced, so the order of visits decides the ids, and moving a call that visits changes the
 * bytes of the stream.
 */
#include "core/save/NrbfWriter.h"

#include "core/base/Utf8.h"
#include "engine/core/Log.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace nrbf {

// The returned index is the handle that Value::Ref and Write take; nodes are never removed, so it
// stays valid.
int NrbfWriter::AddString(std::string text) {
    _nodes.push_back(Node{NodeKind::String, std::move(text), false, {}, {}});
    return static_cast<int>(_nodes.size()) - 1;
}

int NrbfWriter::AddClass(std::string className, bool system, std::vector<MemberSpec> members, std::vector<Value> values) {
    // Values are paired with members by position when written, so the lists must be equally long.
    if (members.size() != values.size()) throw std::invalid_argument("member count differs from value count");
    _nodes.push_back(Node{NodeKind::Class, std::move(className), system, std::move(members), std::move(values)});
    return static_cast<int>(_nodes.size()) - 1;
}

int NrbfWriter::AddArray(std::string elementClass, std::vector<Value> items) {
    _nodes.push_back(Node{NodeKind::Array, std::move(elementClass), false, {}, std::move(items)});
    return static_cast<int>(_nodes.size()) - 1;
}

void NrbfWriter::Int32(std::int32_t v) {
    // Shifting the unsigned form gives the four bytes low first, for negatives too: -1 becomes FF
    // FF FF FF and 258 becomes 02 01 00 00.
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::Float(float v) { Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }

// Length-prefixed: the byte length as 7-bit groups, low group first. The game's peers
// refuse a whole stream over one string that is not UTF-8, so such a string is mended.
void NrbfWriter::Text(const std::string& text) {
    std::string mended;
    if (!utf8::IsValid(text)) {
        mended = utf8::Valid(text);
        _mendedText = true;
    }
    const std::string& s = mended.empty() ? text : mended;
    auto length = static_cast<std::uint32_t>(s.size());
    // A set top bit means another group follows. Length 300 gives AC 02: the low seven bits are
    // 44, marked with 0x80, then 300 >> 7 is 2. The test at the end lets an empty string still
    // write its single zero byte.
    do {
        std::uint8_t group = length & 0x7f;
        length >>= 7;
        if (length != 0) group |= 0x80;
        Byte(group);
    } while (length != 0);
    _out.insert(_out.end(), s.begin(), s.end());
}

// The serializer counts a number for every visit and hands it to an object met for the
// first time; visiting the object of the visit just before costs nothing.
std::int32_t NrbfWriter::VisitId(int node, bool& isNew) {
    // Example: the root gets 1, the library 2 and a string 3. Visiting that string again at once
    // returns 3 and counts nothing, but a reference back to the root returns 1 and uses up 4, so
    // the next new object gets 5.
    if (node == _previous) {
        isNew = false;
        return _previousId;
    }
    std::int32_t id;
    // Index -1 stands for the library, which has no node. In both branches an id of 0 means not
    // met yet, which is why counting starts at 1.
    if (node == -1) {
        isNew = _libraryId == 0;
        if (isNew) _libraryId = _nextId;
        id = _libraryId;
    } else {
        isNew = _ids[node] == 0;
        if (isNew) _ids[node] = _nextId;
        id = _ids[node];
    }
    ++_nextId;
    _previous = node;
    _previousId = id;
    return id;
}

// Writes a whole record, so it must run before the first byte of the record that needs the
// library. Later calls return before VisitId and so use up no number.
void NrbfWriter::EnsureLibrary() {
    if (_libraryId != 0) return;
    bool isNew = false;
    std::int32_t id = VisitId(-1, isNew);
    Byte(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    Int32(id);
    Text(_libraryName);
}

std::vector<std::uint8_t> NrbfWriter::Write(int root) {
    _out.clear();
    _ids.assign(_nodes.size(), 0);
    _queue.clear();
    _classIds.clear();
    _nextId = 1;
    // Neither a node index nor the library's -1, so the first visit can't pass for a repeat.
    _previous = -2;
    _libraryId = 0;
    _mendedText = false;

    bool isNew = false;
    // The header carries the root's id, so the root is visited before anything is written; it
    // therefore has id 1.
    std::int32_t rootId = VisitId(root, isNew);
    Byte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);

    _queue.push_back(root);
    // WriteNode appends to the queue while this loop runs, so it goes by index and reads the size
    // anew each time; iterators could be invalidated by the growth.
    for (std::size_t next = 0; next < _queue.size(); ++next) {
        int node = _queue[next];
        WriteNode(node, _ids[node]);
    }
    Byte(static_cast<std::uint8_t>(RecordType::MessageEnd));
    if (_mendedText) engine::log::warning("[NrbfWriter] Text that is not UTF-8 was written with U+FFFD in its place");
    return std::move(_out);
}

void NrbfWriter::WriteNode(int index, std::int32_t id) {
    const Node& node = _nodes[index];
    switch (node.kind) {
        // Reached only when the root itself is a string, since strings met through a reference are
        // written inline and not queued.
        case NodeKind::String:
            Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
            Int32(id);
            Text(node.name);
            return;
        case NodeKind::Array: {
            EnsureLibrary();
            Byte(static_cast<std::uint8_t>(RecordType::BinaryArray));
            Int32(id);
            Byte(static_cast<std::uint8_t>(BinaryArrayType::Single));
            Int32(1);
            Int32(static_cast<std::int32_t>(node.values.size()));
            Byte(static_cast<std::uint8_t>(BinaryType::Class));
            Text(node.name);
            Int32(_libraryId);
            // Neighbouring nulls are gathered into one record. Slots null, null, A, null give a
            // record for two nulls, a reference to A, then a single null. The call after the loop
            // writes a run that reaches the end.
            std::int32_t nulls = 0;
            for (const Value& item : node.values) {
                if (item.kind == Value::Kind::Null) {
                    ++nulls;
                    continue;
                }
                WriteNulls(nulls);
                nulls = 0;
                if (item.kind != Value::Kind::Node) throw std::invalid_argument("array slots hold records or nulls");
                WriteReferenceOrString(item.node);
            }
            WriteNulls(nulls);
            return;
        }
        case NodeKind::Class: {
            // The match is by class name alone. The short record holds no member names or types,
            // only the id of the class's first object, so the values that follow are read by that
            // object's layout.
            for (const auto& [name, firstId] : _classIds)
                if (name == node.name) {
                    Byte(static_cast<std::uint8_t>(RecordType::ClassWithId));
                    Int32(id);
                    Int32(firstId);
                    for (std::size_t i = 0; i < node.values.size(); ++i) WriteMemberValue(node.members[i], node.values[i]);
                    return;
                }
            bool needsLibrary = !node.system;
            // A system class also needs the library when one of its members is declared with a
            // library class, because that member's type entry names the library's id.
            for (const MemberSpec& m : node.members) needsLibrary |= m.type == BinaryType::Class;
            if (needsLibrary) EnsureLibrary();
            _classIds.emplace_back(node.name, id);
            Byte(static_cast<std::uint8_t>(node.system ? RecordType::SystemClassWithMembersAndTypes
                                                       : RecordType::ClassWithMembersAndTypes));
            Int32(id);
            Text(node.name);
            Int32(static_cast<std::int32_t>(node.members.size()));
            // Names, type codes and extra type details are three separate runs, not one block per
            // member. For an Int32 member and a Class member: both names, both type codes, then
            // the primitive code, the class name and the library id.
            for (const MemberSpec& m : node.members) Text(m.name);
            for (const MemberSpec& m : node.members) Byte(static_cast<std::uint8_t>(m.type));
            for (const MemberSpec& m : node.members) {
                switch (m.type) {
                    case BinaryType::Primitive:
                    case BinaryType::PrimitiveArray:
                        Byte(static_cast<std::uint8_t>(m.primitive));
                        break;
                    case BinaryType::SystemClass:
                        Text(m.className);
                        break;
                    case BinaryType::Class:
                        Text(m.className);
                        Int32(_libraryId);
                        break;
                    // The remaining member types carry no extra detail, so nothing is written for
                    // them.
                    default:
                        break;
                }
            }
            if (!node.system) Int32(_libraryId);
            for (std::size_t i = 0; i < node.values.size(); ++i) WriteMemberValue(node.members[i], node.values[i]);
            return;
        }
    }
}

void NrbfWriter::WriteMemberValue(const MemberSpec& member, const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null:
            Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
            return;
        case Value::Kind::Int32:
            // Numbers are written bare, with no record type in front, so only the declared type
            // tells a reader how to take these four bytes; a mismatch is refused.
            if (member.type != BinaryType::Primitive || member.primitive != PrimitiveType::Int32)
                throw std::invalid_argument("Int32 value for a member of another type");
            Int32(value.int32);
            return;
        case Value::Kind::Single:
            if (member.type != BinaryType::Primitive || member.primitive != PrimitiveType::Single)
                throw std::invalid_argument("Single value for a member of another type");
            Float(value.single);
            return;
        case Value::Kind::Node:
            WriteReferenceOrString(value.node);
            return;
    }
}

// A string met for the first time goes inline; anything else is a reference, and a
// record met for the first time joins the queue.
void NrbfWriter::WriteReferenceOrString(int node) {
    bool isNew = false;
    std::int32_t id = VisitId(node, isNew);
    if (isNew && _nodes[node].kind == NodeKind::String) {
        Byte(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
        Int32(id);
        Text(_nodes[node].name);
        return;
    }
    // The id is given out now, ahead of the record, and WriteNode's caller looks it up in _ids
    // later. Since isNew holds only on the first visit, a node is queued once, even in a cyclic
    // graph.
    if (isNew) _queue.push_back(node);
    Byte(static_cast<std::uint8_t>(RecordType::MemberReference));
    Int32(id);
}

// Takes the shortest form: one byte for a single null, two bytes for 2 to 255, and five from 256
// up, where the count no longer fits a byte. Zero writes nothing, so callers needn't check for an
// empty run.
void NrbfWriter::WriteNulls(std::int32_t count) {
    if (count == 0) return;
    if (count == 1) {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (count < 256) {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        Int32(count);
    }
}

}  // namespace nrbf
