// Number and date texts that never depend on the machine's locale: '.' is the decimal
// separator when writing and reading. Floats are written as the engine's default text:
// the shortest digits that read back to the same float ("0.1", "1E-05", "1E+09").
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace engine::invariant {

// Shortest round-trip text; scientific ("1E+09", "1E-05") beyond 9 digits before or
// more than 4 zeros after the point; "NaN", "Infinity", "-Infinity".
std::string formatFloat(float value);
// The same rules for doubles, switching to scientific beyond 15 digits.
std::string formatDouble(double value);
// Exactly `decimals` digits after the point, halves rounded away from zero ("F2").
std::string formatFixed(double value, int decimals);
std::string formatInt(long long value);

// Whole text must be a number (surrounding blanks and a leading '+' allowed; also
// "NaN", "Infinity", "-Infinity"). False leaves `out` unchanged.
bool parseFloat(std::string_view text, float& out);
bool parseDouble(std::string_view text, double& out);
bool parseInt(std::string_view text, int& out);

// Date patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff tt ("AM"/"PM"); other
// characters are written as they are.
std::string formatDateTime(std::chrono::local_seconds time, std::string_view pattern);
// Reads a text written with the same pattern ("tt" is read and checked against the hour
// only when the pattern has no 24-hour field). False on any mismatch or invalid date.
bool parseDateTime(std::string_view text, std::string_view pattern, std::chrono::local_seconds& out);

// ASCII-only casing, as the invariant culture cases the texts the game compares.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace engine::invariant
