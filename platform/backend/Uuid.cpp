/*
 * Converts ids between 16 bytes and text, and builds them from random bits. Writing and parsing
 * walk the bytes in the same order and share one hyphen table, so text from `toString` parses back
 * to the same id.
 */
#include "platform/backend/Uuid.h"

namespace platform {

namespace {
constexpr int kHyphenAfter[] = {4, 6, 8, 10};  // byte indices before which a hyphen stands

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Uuid::isNil() const {
    for (std::uint8_t b : bytes)
        if (b != 0) return false;
    return true;
}

std::string Uuid::toString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s;
    s.reserve(36);
    for (int i = 0; i < 16; ++i) {
        for (int h : kHyphenAfter)
            if (i == h) s.push_back('-');
        // High half first: byte 0x3f gives "3f".
        s.push_back(kDigits[bytes[i] >> 4]);
        s.push_back(kDigits[bytes[i] & 0xF]);
    }
    return s;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    // 32 digits plus 4 hyphens; with the length fixed here, the reads at `pos` and `pos + 1` below
    // stay in range.
    if (text.size() != 36) return std::nullopt;
    Uuid id;
    std::size_t pos = 0;
    for (int i = 0; i < 16; ++i) {
        for (int h : kHyphenAfter)
            if (i == h) {
                if (text[pos] != '-') return std::nullopt;
                ++pos;
            }
        const int hi = hexValue(text[pos]);
        const int lo = hexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        id.bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
        pos += 2;
    }
    return id;
}

Uuid Uuid::fromRandom(std::uint64_t high, std::uint64_t low) {
    Uuid id;
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: i = 0 shifts by 56, i = 7 by 0.
        id.bytes[i] = static_cast<std::uint8_t>(high >> (56 - 8 * i));
        id.bytes[8 + i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // Keeps the low four bits: 0xAB becomes 0x4B.
    id.bytes[6] = static_cast<std::uint8_t>((id.bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF.
    id.bytes[8] = static_cast<std::uint8_t>((id.bytes[8] & 0x3F) | 0x80);  // variant 1
    return id;
}

}  // namespace platform
