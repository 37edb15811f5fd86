/*
 * Turns JSON values into numbers, vectors, rotations and colours, and back. Most readers go
 * through Member, which makes an absent key null, and then ReadInt or ReadFloat, which apply the
 * number rules. Vector readers share readThree for the accepted layouts, and one failed component
 * refuses the whole value. Float writers share FloatText.
 */
#include "core/puzzle/JsonUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/MathUtil.h"

using engine::Json;

namespace {

// One static null lets Member return a reference for an absent key without pointing at a dead
// temporary.
const Json& nullJson() {
    static const Json n;
    return n;
}

bool parseNumberText(const std::string& text, double& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    while (b < e && *b == ' ') ++b;
    // from_chars takes a leading minus but no plus, so the plus is stepped over here. The text
    // must then be used up: "5 " with a trailing blank is refused.
    if (b < e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

bool asDouble(const Json& v, double& out) {
    switch (v.type()) {
        case Json::value_t::null: out = 0; return true;
        case Json::value_t::number_integer: out = static_cast<double>(v.get<std::int64_t>()); return true;
        case Json::value_t::number_unsigned: out = static_cast<double>(v.get<std::uint64_t>()); return true;
        // Narrowed to single precision, so ReadInt sees the rounded value too: the JSON number
        // 16777217.0 gives 16777216.
        case Json::value_t::number_float: out = v.get<float>(); return true;
        case Json::value_t::string: return parseNumberText(v.get_ref<const std::string&>(), out);
        default: return false;
    }
}

// Reads x, y, z from an array or an object; the forms of the coordinate readers.
template <class Read>
bool readThree(const Json& data, Read read) {
    const Json* source = &data;
    // A localPos member takes precedence over x, y and z beside it, and must itself be an object;
    // an array under that key is refused.
    if (data.is_object() && data.contains("localPos")) {
        source = &data["localPos"];
        if (!source->is_object()) return false;
    }
    if (source->is_array()) {
        // Elements after the third are ignored and missing ones arrive as null, so [4, 5] reads as
        // 4, 5, 0.
        for (std::size_t i = 0; i < 3; ++i)
            if (!read(i, i < source->size() ? (*source)[i] : nullJson())) return false;
        return true;
    }
    if (!source->is_object()) return false;
    const char* keys[3] = {"x", "y", "z"};
    for (std::size_t i = 0; i < 3; ++i)
        if (!read(i, JsonUtils::Member(*source, keys[i]))) return false;
    return true;
}

}  // namespace

// The result refers into data or to the shared null, so it must not be kept longer than data.
const Json& JsonUtils::Member(const Json& data, const char* key) {
    if (!data.is_object()) return nullJson();
    auto it = data.find(key);
    return it == data.end() ? nullJson() : *it;
}

bool JsonUtils::ReadInt(const Json& value, int& out) {
    // is_number_integer is true for unsigned values as well. They are sent to the double path,
    // because reading a very large one as int64 would wrap before the range test.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        std::int64_t i = value.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    double d;
    if (!asDouble(value, d) || !std::isfinite(d)) return false;
    // Truncation comes before the range test, so the text "2147483647.9" still fits and gives
    // 2147483647.
    d = std::trunc(d);
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(d);
    return true;
}

bool JsonUtils::ReadFloat(const Json& value, float& out) {
    double d;
    if (!asDouble(value, d)) return false;
    // Tested after narrowing: the text "1e39" is finite as a double but infinite as a float, and
    // is refused.
    float f = static_cast<float>(d);
    if (!std::isfinite(f)) return false;
    out = f;
    return true;
}

std::optional<engine::Vector3Int> JsonUtils::VectorIntFromJSON(const Json& data) {
    engine::Vector3Int v(0);
    if (!readThree(data, [&](std::size_t i, const Json& e) { return ReadInt(e, v[static_cast<int>(i)]); }))
        return std::nullopt;
    return v;
}

std::optional<engine::Vector3> JsonUtils::VectorFromJSON(const Json& data) {
    engine::Vector3 v(0);
    if (!readThree(data, [&](std::size_t i, const Json& e) { return ReadFloat(e, v[static_cast<int>(i)]); }))
        return std::nullopt;
    return v;
}

Json JsonUtils::VectorIntToJson(engine::Vector3Int v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

Json JsonUtils::VectorToIntJSON(engine::Vector3 v) {
    return Json{{"x", MathUtil::RoundToInt(v.x)}, {"y", MathUtil::RoundToInt(v.y)}, {"z", MathUtil::RoundToInt(v.z)}};
}

std::string JsonUtils::FloatText(float f) {
    char buf[32];
    // to_chars writes no terminator, so the string is built from the range up to p.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}

Json JsonUtils::VectorToJSON(engine::Vector3 v) {
    return Json{{"x", FloatText(v.x)}, {"y", FloatText(v.y)}, {"z", FloatText(v.z)}};
}

std::optional<engine::Quaternion> JsonUtils::QuaternionFromJSON(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    engine::Quaternion q;
    // Absent components read 0, w included, so an empty object gives four zeros and not the
    // identity.
    if (!ReadFloat(Member(data, "x"), q.x) || !ReadFloat(Member(data, "y"), q.y) || !ReadFloat(Member(data, "z"), q.z) ||
        !ReadFloat(Member(data, "w"), q.w))
        return std::nullopt;
    return q;
}

Json JsonUtils::QuaternionToJSON(engine::Quaternion q) {
    return Json{{"x", FloatText(q.x)}, {"y", FloatText(q.y)}, {"z", FloatText(q.z)}, {"w", FloatText(q.w)}};
}

std::optional<engine::Color> JsonUtils::ColorFromJSON(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    engine::Color c;
    if (!ReadFloat(Member(data, "r"), c.r) || !ReadFloat(Member(data, "g"), c.g) || !ReadFloat(Member(data, "b"), c.b))
        return std::nullopt;
    c.a = 1;
    // contains is also true for a null member, so "a": null reads 0, while a missing "a" keeps 1.
    if (data.contains("a") && !ReadFloat(data["a"], c.a)) return std::nullopt;
    return c;
}

std::optional<engine::Color> JsonUtils::ColorFromHex(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Checking all characters first means hex cannot give -1 below. An empty text passes this loop
    // and is refused by its length.
    for (char c : text)
        if (hex(c) < 0) return std::nullopt;
    float ch[4] = {0, 0, 0, 1};
    if (text.size() == 3 || text.size() == 4) {
        // Times 17 repeats the digit: 8 gives 136, which is 0x88, so the short form equals the
        // long one with doubled digits.
        for (std::size_t i = 0; i < text.size(); ++i) ch[i] = static_cast<float>(hex(text[i]) * 17) / 255.0f;
    } else if (text.size() == 6 || text.size() == 8) {
        for (std::size_t i = 0; i < text.size() / 2; ++i)
            ch[i] = static_cast<float>(hex(text[2 * i]) * 16 + hex(text[2 * i + 1])) / 255.0f;
    } else {
        return std::nullopt;
    }
    return engine::Color{ch[0], ch[1], ch[2], ch[3]};
}

std::string JsonUtils::ColorToHex(engine::Color c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b}) {
        // 0.5 gives 127.5, which rounds to the even 128 and is written as 80.
        const int byte = static_cast<int>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    return out;
}

std::optional<engine::Color32> JsonUtils::Color32FromJSON(const Json& data) {
    if (!data.is_object()) return std::nullopt;
    int ch[4] = {0, 0, 0, 255};
    const char* keys[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        const Json& v = Member(data, keys[i]);
        // Only alpha keeps its default when null; a null r, g or b goes on to ReadInt and becomes
        // 0.
        if (i == 3 && v.is_null()) break;
        if (!ReadInt(v, ch[i])) return std::nullopt;
    }
    // Going through unsigned gives negative values a defined result: -1 becomes 255.
    auto low = [](int v) { return static_cast<std::uint8_t>(static_cast<unsigned>(v) & 0xFFu); };
    return engine::Color32{low(ch[0]), low(ch[1]), low(ch[2]), low(ch[3])};
}

Json JsonUtils::ColorToJSON(engine::Color c) {
    return Json{{"r", FloatText(c.r)}, {"g", FloatText(c.g)}, {"b", FloatText(c.b)}, {"a", FloatText(c.a)}};
}
