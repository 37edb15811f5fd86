// A 128-bit id as the headset gives spatial anchors, with its 8-4-4-4-12 lower-case
// hexadecimal text form. Plain value; parsing rejects anything but that form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    bool isNil() const;
    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", lower case.
    std::string toString() const;
    // Accepts upper or lower case hexadecimal digits in the hyphenated form only.
    static std::optional<Uuid> parse(std::string_view text);
    // A random (version 4) id from two 64-bit random numbers.
    static Uuid fromRandom(std::uint64_t high, std::uint64_t low);

    friend bool operator==(const Uuid&, const Uuid&) = default;
    friend auto operator<=>(const Uuid&, const Uuid&) = default;
};

}  // namespace platform
