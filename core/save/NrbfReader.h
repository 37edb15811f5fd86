// Reads an MS-NRBF stream into a table of its objects by id, treating the bytes as
// untrusted: every length and count is bounded, records outside the format (and the
// remoting records) are refused, ids must be unique and references must resolve. It
// knows nothing of the game's classes; the save codec checks those on the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/NrbfFormat.h"

namespace nrbf {

// A member value or array slot as read.
struct ReadValue {
    enum class Kind { Null, Ref, Primitive };
    Kind kind = Kind::Null;
    std::int32_t ref = 0;
    PrimitiveType primitive = PrimitiveType::Null;
    std::int64_t integer = 0;  // every integer kind, Boolean and Char
    double real = 0.0;         // Single and Double
};

struct ReadObject {
    enum class Kind { Class, Array, String };
    Kind kind = Kind::String;
    std::string name;  // class name, array element class name, or the string's text
    // Shared by every object of one class record, as the stream shares it.
    std::shared_ptr<const std::vector<std::string>> memberNames;
    std::vector<ReadValue> values;  // member values in member order, or array slots
    bool arrayOfClass = false;      // a one-dimensional array whose slots are records
};

struct Document {
    std::int32_t rootId = 0;
    std::size_t bytes = 0;  // what the table holds, as counted against the read's bound
    std::map<std::int32_t, ReadObject> objects;

    const ReadObject* Find(std::int32_t id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
};

// The primitive type of a member of a class record that carries no member types (the
// serializer then writes primitive values bare, and the reader must know the class), or
// nullopt when that member's value is a record.
using MemberTypes = std::function<std::optional<PrimitiveType>(std::string_view className, std::string_view member)>;

struct ReadOptions {
    MemberTypes memberTypes;
    std::size_t maxBytes = 64u << 20;  // bound on what the object table may hold
};

class NrbfReader {
public:
    // Save files are a few kilobytes; the bounds sit far above any real one.
    static constexpr std::size_t MaxStreamBytes = 4u << 20;
    static constexpr std::int32_t MaxArrayLength = 1 << 16;
    static constexpr std::int32_t MaxMembers = 256;
    static constexpr std::size_t MaxValues = 1u << 20;  // member values and slots of the whole stream
    static constexpr int MaxDepth = 64;

    // The whole stream up to its MessageEnd; nullopt with a reason for anything else.
    static std::optional<Document> Read(std::span<const std::uint8_t> bytes, const ReadOptions& options,
                                        std::string* error = nullptr);
};

}  // namespace nrbf
