// Writes one object graph as an MS-NRBF stream in the record order of the .NET binary
// serializer: objects breadth first from the root, the first object of each class with
// its full class record and later ones pointing to it, strings inline on first use,
// and object ids counted the way that serializer counts them (every reference visit
// uses up a number, except a repeat of the object visited just before), so equal graphs
// give equal bytes. Text that is not UTF-8 is written with U+FFFD for each invalid
// part, and logged once a stream. Build the graph with the Add calls, then Write once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/NrbfFormat.h"

namespace nrbf {

// One member value or array slot.
struct Value {
    enum class Kind { Null, Node, Int32, Single };
    Kind kind = Kind::Null;
    int node = -1;
    std::int32_t int32 = 0;
    float single = 0.0f;

    static Value Null() { return {}; }
    static Value Ref(int node) { return {Kind::Node, node, 0, 0.0f}; }
    static Value Int(std::int32_t v) { return {Kind::Int32, -1, v, 0.0f}; }
    static Value Float(float v) { return {Kind::Single, -1, 0, v}; }
};

// A member as its class record declares it. `className` is the class of a SystemClass
// or Class member (a Class member lives in the graph's library).
struct MemberSpec {
    std::string name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;
};

class NrbfWriter {
public:
    explicit NrbfWriter(std::string libraryName) : _libraryName(std::move(libraryName)) {}

    int AddString(std::string text);
    // A class of the graph's library, or a framework class (`system`, no library).
    // Every object of one class name must pass the same members.
    int AddClass(std::string className, bool system, std::vector<MemberSpec> members, std::vector<Value> values);
    // A one-dimensional array of records of `elementClass` (in the graph's library).
    int AddArray(std::string elementClass, std::vector<Value> items);

    std::vector<std::uint8_t> Write(int root);

private:
    enum class NodeKind { String, Class, Array };
    struct Node {
        NodeKind kind;
        std::string name;  // text, class name or element class name
        bool system = false;
        std::vector<MemberSpec> members;
        std::vector<Value> values;
    };

    std::int32_t VisitId(int node, bool& isNew);
    void EnsureLibrary();
    void WriteNode(int node, std::int32_t id);
    void WriteMemberValue(const MemberSpec& member, const Value& value);
    void WriteReferenceOrString(int node);
    void WriteNulls(std::int32_t count);

    void Byte(std::uint8_t b) { _out.push_back(b); }
    void Int32(std::int32_t v);
    void Float(float v);
    void Text(const std::string& s);

    std::string _libraryName;
    std::vector<Node> _nodes;

    // Write state.
    std::vector<std::uint8_t> _out;
    std::vector<std::int32_t> _ids;
    std::vector<int> _queue;
    std::vector<std::pair<std::string, std::int32_t>> _classIds;  // class name -> id of its first object
    std::int32_t _nextId = 1;
    int _previous = -2;  // -1 is the library name
    std::int32_t _previousId = 0;
    std::int32_t _libraryId = 0;
    bool _mendedText = false;  // logged once a stream
};

}  // namespace nrbf
