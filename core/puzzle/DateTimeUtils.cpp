/*
 * Writes dates to the minute and parses them to the second. TryParse moves one cursor through the
 * text, first over the date, then over an optional time and designator. FromString wraps it and
 * falls back to a fixed default.
 */
#include "core/puzzle/DateTimeUtils.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

using namespace std::chrono;

namespace {

struct Reader {
    std::string_view s;
    std::size_t i = 0;

    void skipBlanks() {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    }
    // Stops after maxDigits and leaves the rest, so an overlong field fails at the next separator:
    // "123/" with a maximum of 2 reads 12, then meets 3 instead of the slash. The cursor stays
    // moved even on failure.
    bool number(int minDigits, int maxDigits, int& out) {
        int digits = 0;
        out = 0;
        while (i < s.size() && digits < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            out = out * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        return digits >= minDigits;
    }
    bool take(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool done() const { return i == s.size(); }
};

}  // namespace

std::string DateTimeUtils::ToString(DateTime dateTime) {
    // floor goes to the earlier day, so the time of day is not negative for dates before 1970.
    auto day = floor<days>(dateTime);
    year_month_day ymd{day};
    hh_mm_ss<seconds> time{dateTime - day};
    int hour = static_cast<int>(time.hours().count());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d %s", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hour,
                  static_cast<int>(time.minutes().count()), hour < 12 ? "AM" : "PM");
    return buf;
}

bool DateTimeUtils::TryParse(std::string_view text, DateTime& out) {
    Reader r{text};
    r.skipBlanks();
    int y = 0, mo = 0, d = 0;
    // Remembered because a failed year-first attempt moves the cursor: "03/04/2021" has already
    // consumed "03" when the four-digit test fails.
    std::size_t start = r.i;
    if (r.number(4, 4, y) && r.take('-')) {
        if (!r.number(1, 2, mo) || !r.take('-') || !r.number(1, 2, d)) return false;
    } else {
        r.i = start;  // month-first: MM/dd/yyyy
        if (!r.number(1, 2, mo) || !r.take('/') || !r.number(1, 2, d) || !r.take('/') || !r.number(4, 4, y))
            return false;
    }
    year_month_day ymd{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // Refuses days the calendar lacks, such as 30 February.
    if (!ymd.ok()) return false;

    int h = 0, mi = 0, sec = 0;
    if (!r.take('T')) r.skipBlanks();
    // A date with nothing after it skips this block and means midnight.
    if (!r.done()) {
        if (!r.number(1, 2, h) || !r.take(':') || !r.number(2, 2, mi)) return false;
        if (r.take(':') && !r.number(2, 2, sec)) return false;
        r.skipBlanks();
        if (!r.done()) {
            std::string_view rest = text.substr(r.i);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.remove_suffix(1);
            bool am = rest == "AM" || rest == "am", pm = rest == "PM" || rest == "pm";
            if (!am && !pm) return false;
            // A 24-hour hour with its agreeing designator stands; a 12-hour one is converted.
            if (h <= 12) {
                // With PM, 3:07 becomes 15:07 and 12:07 stays; with AM, 12:07 becomes 0:07.
                if (pm && h < 12) h += 12;
                if (am && h == 12) h = 0;
            } else if (am) {
                return false;
            }
        }
        if (h > 23 || mi > 59 || sec > 59) return false;
    }
    // The only write to out, so a refused text leaves the caller's value alone.
    out = local_days{ymd} + hours(h) + minutes(mi) + seconds(sec);
    return true;
}

DateTime DateTimeUtils::FromString(std::string_view dateTime) {
    DateTime out;
    if (TryParse(dateTime, out)) return out;
    engine::log::error("[DateTimeUtils] Could not parse date " + std::string(dateTime));
    return DefaultTime();
}

DateTime DateTimeUtils::DefaultTime() { return local_days{2020y / January / 1} + hours(10); }
