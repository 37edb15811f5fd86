// Converters between vectors, rotations and colours and JSON values. Readers refuse what
// cannot be a number (a wrong type, NaN, an infinity, an integer outside 32 bits) by
// giving nullopt or false, so a document with such a value is refused by its caller; an
// absent (null) value reads 0. Numeric texts are read as numbers, since the vector and
// colour writers write their floats as texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"

class JsonUtils {
public:
    // Coordinates accept three forms, tested in this order: {"localPos": {"x", "y", "z"}},
    // [x, y, z], {"x", "y", "z"}. Missing elements read 0. Integers truncate toward zero.
    static std::optional<engine::Vector3Int> VectorIntFromJSON(const engine::Json& data);
    static std::optional<engine::Vector3> VectorFromJSON(const engine::Json& data);

    static engine::Json VectorIntToJson(engine::Vector3Int v);
    // Components rounded half to even and written as integer numbers.
    static engine::Json VectorToIntJSON(engine::Vector3 v);
    // Components written as texts (shortest form that reads back the same float).
    static engine::Json VectorToJSON(engine::Vector3 v);
    // "x", "y", "z", "w"; not renormalised.
    static std::optional<engine::Quaternion> QuaternionFromJSON(const engine::Json& data);
    static engine::Json QuaternionToJSON(engine::Quaternion q);
    // "r", "g", "b" and, when present, "a" (else 1).
    static std::optional<engine::Color> ColorFromJSON(const engine::Json& data);

    // Integers "r", "g", "b" and, when present, "a" (else 255), each cut to its low 8 bits
    // (256 gives 0, 300 gives 44).
    static std::optional<engine::Color32> Color32FromJSON(const engine::Json& data);
    // "r", "g", "b", "a" as texts, like VectorToJSON.
    static engine::Json ColorToJSON(engine::Color c);
    // Hexadecimal RGB, RGBA, RRGGBB or RRGGBBAA without a "#" (alpha 1 when not given).
    static std::optional<engine::Color> ColorFromHex(std::string_view text);
    // Upper-case RRGGBB, each channel clamped to [0, 1] and rounded half to even; no alpha.
    static std::string ColorToHex(engine::Color c);

    // One number: null reads 0; a number or numeric text must be finite (and, for ints,
    // within 32 bits after truncation toward zero); anything else is refused.
    static bool ReadInt(const engine::Json& value, int& out);
    static bool ReadFloat(const engine::Json& value, float& out);
    static std::string FloatText(float f);

    // The member of an object, or null when absent (or when data is not an object).
    static const engine::Json& Member(const engine::Json& data, const char* key);
};
