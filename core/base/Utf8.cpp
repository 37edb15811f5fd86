/*
 * Decodes, encodes and measures UTF-8. Next does all the reading, and the counting, cutting and
 * checking functions step through the text with it, so they agree on where each code point or
 * invalid run ends. It takes at least one byte per call, which is what ends their loops.
 */
#include "core/base/Utf8.h"

namespace utf8 {

std::optional<char32_t> Next(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at++);
    if (lead < 0x80) return lead;
    int extra;
    unsigned char lo = 0x80, hi = 0xbf;  // the range of the second byte
    char32_t cp;
    // 0xc0 and 0xc1 could only start overlong forms of values below 0x80, so two-byte leads begin
    // at 0xc2.
    if (lead >= 0xc2 && lead <= 0xdf) {
        extra = 1, cp = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        extra = 2, cp = lead & 0x0f;
        if (lead == 0xe0) lo = 0xa0;  // no overlong forms
        if (lead == 0xed) hi = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        extra = 3, cp = lead & 0x07;
        if (lead == 0xf0) lo = 0x90;
        if (lead == 0xf4) hi = 0x8f;  // nothing above U+10FFFF
    } else {
        return std::nullopt;
    }
    for (int k = 0; k < extra; ++k) {
        if (at >= text.size()) return std::nullopt;
        const unsigned char c = byte(at);
        // The offending byte is not consumed: E2 82 41 fails after two bytes, and 41 is then read
        // as A.
        if (c < (k == 0 ? lo : 0x80) || c > (k == 0 ? hi : 0xbf)) return std::nullopt;
        // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (c & 0x3f);
        ++at;
    }
    return cp;
}

// Picks the shortest form by size alone; surrogates are not filtered here.
void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < text.size(); ++n) Next(text, at);
    return n;
}

// The view points into text's storage and is valid no longer than that.
std::string_view Prefix(std::string_view text, std::size_t codePoints) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < codePoints && at < text.size(); ++n) Next(text, at);
    return text.substr(0, at);
}

bool IsValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();)
        if (!Next(text, at)) return false;
    return true;
}

std::string Valid(std::string_view text) {
    std::string out;
    // Only a first guess: one stray byte grows to the three of U+FFFD.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        if (Next(text, at))
            out.append(text.substr(start, at - start));
        else
            Append(out, Replacement);
    }
    return out;
}

}  // namespace utf8
