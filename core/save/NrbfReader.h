// Reads an MS-NRBF stream into a table of its objects by id, treating the bytes as
// untrusted: every length and count is bounded, records outside the format (and the
// remoting records) are refused, ids must be unique and references must resolve. It
// knows nothing of the game's classes; the save codec checks those on the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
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
    std::vector<std::string> memberNames;
    std::vector<ReadValue> values;  // member values in member order, or array slots
    bool arrayOfClass = false;      // a one-dimensional array whose slots are records
};

struct Document {
    std::int32_t rootId = 0;
    std::map<std::int32_t, ReadObject> objects;

    const ReadObject* Find(std::int32_t id) const {
        auto it = objects.find(id);
        return it == objects.end() ? nullptr : &it->second;
    }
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
    static std::optional<Document> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace nrbf
