// The languages the device can report and the localisation can show; payload of the
// language command. Only the languages the game tells apart are named; every other
// system language reads as Unknown.
#pragma once

enum class Language : int {
    Unknown = 0,
    English,
    French,
    German,
    Spanish,
    Korean,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
};
