/*
 * Turns numbers, local times and ASCII letter case into text and back, with '.' as the point
 * whatever the locale. Floats and doubles share formatGeneral and parseReal, which build on
 * std::to_chars and std::from_chars; formatFixed rounds the decimal digits itself. formatDateTime
 * and parseDateTime both walk a pattern in runs of equal characters, so their two switches must
 * agree on a letter for a written text to read back. The parsers assign out after the last check
 * has passed.
 */
#include "engine/io/Invariant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine::invariant {

namespace {

// Lays the digits of the shortest scientific form out anew, with scale as the number of digits
// before the point: -123.45 arrives as "-1.2345e+02", giving digits "12345" and scale 3. maxDigits
// limits the integer digits and does not round.
template <class T>
std::string formatGeneral(T value, int maxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision to_chars writes the fewest digits that read back to the same T, so a
    // float must not be widened first: 0.1f as a double would give 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));  // e.g. -1.2345e+02
    std::string out;
    if (sci.front() == '-') {
        out += '-';
        sci.remove_prefix(1);
    }
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    const int exp10 = std::atoi(std::string(sci.substr(e + 1)).c_str());
    if (digits == "0") return out + "0";
    const int scale = exp10 + 1;  // digits before the point
    // With maxDigits 9, 1e9 has scale 10 and becomes "1E+09"; 0.0001 has scale -3 and stays plain,
    // 0.00001 has -4 and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        return out + ex;
    }
    // Below 1, -scale counts the zeros after the point: 0.05 has digits "5" and scale -1, so one
    // zero is added.
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (static_cast<std::size_t>(scale) >= digits.size()) {
        out += digits;
        out.append(static_cast<std::size_t>(scale) - digits.size(), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <class T>
bool parseReal(std::string_view text, T& out) {
    text = trim(text);
    if (text == "NaN") {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "+Infinity") {
        out = std::numeric_limits<T>::infinity();
        return true;
    }
    if (text == "-Infinity") {
        out = -std::numeric_limits<T>::infinity();
        return true;
    }
    // from_chars takes no leading '+', so one is dropped here; the next line refuses a second one
    // and a text with nothing left.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    // from_chars also reads "inf" and "nan"; only the spellings above are ours.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+')) return false;
    T v{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so the end pointer catches "1.5e" and
    // "1-2"; a value out of range comes back as an error.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace

std::string formatFloat(float value) { return formatGeneral(value, 9); }
std::string formatDouble(double value) { return formatGeneral(value, 15); }
std::string formatInt(long long value) { return std::to_string(value); }

std::string formatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    // The exact decimal expansion of the double, then rounding by hand: halves go away from zero.
    // A double has at most 309 integer digits and 1074 fractional ones.
    char buf[309 + 1 + 1100 + 16];
    // 1100 places exceed the longest fraction, so to_chars has nothing to round, and with a
    // precision above zero it writes the point that the split below relies on.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, 1100);
    std::string exact(buf, res.ptr);
    const std::size_t point = exact.find('.');
    std::string intPart = exact.substr(0, point);
    std::string frac = exact.substr(point + 1);
    // One digit decides because the expansion is exact: 0.125 at two decimals gives 0.13, but
    // 2.675 is stored as 2.67499... and gives 2.67. Read before resize cuts that digit off.
    const bool roundUp = frac.size() > static_cast<std::size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(static_cast<std::size_t>(decimals), '0');
    std::string all = intPart + frac;
    if (roundUp) {
        // The carry runs through integer and fraction digits alike: 9.96 at one decimal is "99",
        // which becomes "00" and then "100".
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
    }
    // Counted from the right, since a carry may have added an integer digit: "100" at one decimal
    // is "10.0".
    const std::size_t intLen = all.size() - static_cast<std::size_t>(decimals);
    std::string out = all.substr(0, intLen);
    if (decimals > 0) out += "." + all.substr(intLen);
    // A value that rounds to zero loses its minus: -0.001 at two decimals is "0.00".
    bool zero = true;
    for (char c : all)
        if (c != '0') zero = false;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

bool parseFloat(std::string_view text, float& out) { return parseReal(text, out); }
bool parseDouble(std::string_view text, double& out) { return parseReal(text, out); }

bool parseInt(std::string_view text, int& out) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return false;
    int v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return false;
    out = v;
    return true;
}

namespace {

// The defaults stand for fields the pattern lacks: "HH:mm" alone gives a time on 1 January of year
// 1, which is a valid date.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, milli = 0;
};

// i must lie inside p. The result is at least 1, which keeps both pattern loops moving.
std::size_t runLength(std::string_view p, std::size_t i) {
    std::size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

// width is a minimum and does not count the sign: -5 at width 4 gives "-0005". Widening before
// negating keeps the lowest int from overflowing.
void put(std::string& out, int v, int width) {
    const std::string digits = std::to_string(v < 0 ? -static_cast<long long>(v) : v);
    if (v < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string formatDateTime(std::chrono::local_seconds time, std::string_view pattern) {
    using namespace std::chrono;
    // floor, not a cast toward zero, so that one second before 1970 falls on 31 December at
    // 23:59:59 rather than at a negative time of day.
    const auto dayPoint = floor<days>(time);
    const year_month_day ymd{dayPoint};
    const hh_mm_ss hms{time - dayPoint};
    const int hour = static_cast<int>(hms.hours().count());
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = runLength(pattern, i);
        switch (c) {
            case 'y': put(out, n <= 2 ? static_cast<int>(ymd.year()) % 100 : static_cast<int>(ymd.year()), n <= 2 ? 2 : static_cast<int>(n)); break;
            case 'M': put(out, static_cast<int>(static_cast<unsigned>(ymd.month())), n >= 2 ? 2 : 1); break;
            case 'd': put(out, static_cast<int>(static_cast<unsigned>(ymd.day())), n >= 2 ? 2 : 1); break;
            case 'H': put(out, hour, n >= 2 ? 2 : 1); break;
            case 'h': put(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); break;
            case 'm': put(out, static_cast<int>(hms.minutes().count()), n >= 2 ? 2 : 1); break;
            case 's': put(out, static_cast<int>(hms.seconds().count()), n >= 2 ? 2 : 1); break;
            case 'f': out.append(n, '0'); break;  // whole seconds only
            case 't': out += n >= 2 ? (hour < 12 ? "AM" : "PM") : (hour < 12 ? "A" : "P"); break;
            // Patterns have no quoting, so the letters handled above cannot stand as fixed text,
            // while others such as 'T' can.
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

// Walks pattern and text together, with t as the position in the text. Hours are judged after the
// loop because the AM/PM mark may come after them.
bool parseDateTime(std::string_view text, std::string_view pattern, std::chrono::local_seconds& out) {
    using namespace std::chrono;
    Fields f;
    bool has24 = false, pm = false, hasDesignator = false;
    std::size_t t = 0;
    auto readNumber = [&](std::size_t minDigits, std::size_t maxDigits, int& v) {
        std::size_t k = 0;
        int value = 0;
        // Long patterns ("yyyyyyyyyy") take as many digits; a value past int is no date.
        while (k < maxDigits && t + k < text.size() && text[t + k] >= '0' && text[t + k] <= '9') {
            const int digit = text[t + k++] - '0';
            // Tests before multiplying: after 214748364 a digit 7 still fits a 32-bit int, while
            // an 8 lowers the limit to 214748363 and fails.
            if (value > (std::numeric_limits<int>::max() - digit) / 10) return false;
            value = value * 10 + digit;
        }
        if (k < minDigits) return false;
        t += k;
        v = value;
        return true;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        const std::size_t n = runLength(pattern, i);
        // "M" takes one or two digits and "MM" exactly two. A single letter is greedy: "Md" reads
        // "111" as month 11, day 1.
        const std::size_t lo = n >= 2 ? 2 : 1, hi = 2;
        bool ok = true;
        switch (c) {
            case 'y':
                // Two-digit years are read as 2000 to 2099.
                ok = n <= 2 ? readNumber(2, 2, f.year) : readNumber(n, n, f.year);
                if (ok && n <= 2) f.year += 2000;
                break;
            case 'M': ok = readNumber(lo, hi, f.month); break;
            case 'd': ok = readNumber(lo, hi, f.day); break;
            case 'H': ok = readNumber(lo, hi, f.hour); has24 = true; break;
            case 'h': ok = readNumber(lo, hi, f.hour); break;
            case 'm': ok = readNumber(lo, hi, f.minute); break;
            case 's': ok = readNumber(lo, hi, f.second); break;
            case 'f': ok = readNumber(n, n, f.milli); break;
            case 't': {
                const std::string_view am = n >= 2 ? "AM" : "A", pmText = n >= 2 ? "PM" : "P";
                // t cannot pass text.size(), so substr does not throw; at the end it gives an
                // empty view, which matches neither mark.
                if (text.substr(t, am.size()) == am) {
                    t += am.size();
                } else if (text.substr(t, pmText.size()) == pmText) {
                    t += pmText.size();
                    pm = true;
                } else {
                    ok = false;
                }
                hasDesignator = true;
                break;
            }
            default:
                for (std::size_t k = 0; k < n && ok; ++k) ok = t < text.size() && text[t++] == c;
                break;
        }
        if (!ok) return false;
        i += n;
    }
    if (t != text.size()) return false;
    // 12 wraps to 0 before the afternoon's 12 is added: 12 AM gives 0, 12 PM gives 12 and 5 PM
    // gives 17. With 'H' in the pattern the mark does not alter the hour.
    if (hasDesignator && !has24) {
        if (f.hour < 1 || f.hour > 12) return false;
        f.hour = f.hour % 12 + (pm ? 12 : 0);
    }
    if (f.hour > 23 || f.minute > 59 || f.second > 59) return false;
    if (f.year < 1 || f.year > 9999) return false;
    const year_month_day ymd{year{f.year}, month{static_cast<unsigned>(f.month)}, day{static_cast<unsigned>(f.day)}};
    if (!ymd.ok()) return false;
    out = local_days{ymd} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
    return true;
}

std::string toLower(std::string_view text) {
    std::string s(text);
    // Bytes of multi-byte UTF-8 characters lie outside 'A' to 'Z' and pass unchanged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string toUpper(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace engine::invariant
