// UTF-8 text by code point: decoding with the standard replacement of invalid bytes
// (each maximal invalid subpart is one U+FFFD), counting, cutting on a code point
// boundary and making any byte string valid. Allocation only where a string is returned.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

// The code point starting at `at`, moving `at` past it; nullopt when the bytes there are
// not one, moving `at` past the maximal invalid subpart. `at` must be below the size.
std::optional<char32_t> Next(std::string_view text, std::size_t& at);
void Append(std::string& out, char32_t codePoint);

// An invalid subpart counts as one, as it reads after replacement.
std::size_t Length(std::string_view text);
// The first `codePoints` code points (the whole text when it has no more).
std::string_view Prefix(std::string_view text, std::size_t codePoints);
bool IsValid(std::string_view text);
// The text with each invalid subpart replaced by U+FFFD.
std::string Valid(std::string_view text);

}  // namespace utf8
