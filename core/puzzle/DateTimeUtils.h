// The text form of a puzzle's creation date: "yyyy-MM-dd HH:mm tt", the hour on the
// 24-hour clock followed by AM or PM (4 March 2021, 15:07 is "2021-03-04 15:07 PM").
#pragma once

#include <string>
#include <string_view>

#include "core/base/DateTime.h"

class DateTimeUtils {
public:
    static constexpr std::string_view format = "yyyy-MM-dd HH:mm tt";

    static std::string ToString(DateTime dateTime);
    // Reads what ToString writes, ISO forms with seconds or a "T", and month-first
    // "MM/dd/yyyy" dates, each with an optional 12-hour designator. Anything else logs
    // "Could not parse date <text>" and gives DefaultTime().
    static DateTime FromString(std::string_view dateTime);
    static bool TryParse(std::string_view text, DateTime& out);
    // 1 January 2020, 10:00.
    static DateTime DefaultTime();
};
