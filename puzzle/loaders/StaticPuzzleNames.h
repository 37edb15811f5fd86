// Names of the packaged title, intro and credits puzzles.
#pragma once

#include <string_view>

// The intro names come in threes, start, fill and full, for each of the endings EN, JA, KO and ZH.
// The start form has no middle word: intro_EN stands beside intro_fill_EN. The views point at
// literals, so they stay valid for the whole run.
class StaticPuzzleNames {
public:
    static constexpr std::string_view introStartEn = "intro_EN";
    static constexpr std::string_view introFillEn = "intro_fill_EN";
    static constexpr std::string_view introFullEn = "intro_full_EN";
    static constexpr std::string_view introStartJa = "intro_JA";
    static constexpr std::string_view introFillJa = "intro_fill_JA";
    static constexpr std::string_view introFullJa = "intro_full_JA";
    static constexpr std::string_view introStartKo = "intro_KO";
    static constexpr std::string_view introFillKo = "intro_fill_KO";
    static constexpr std::string_view introFullKo = "intro_full_KO";
    static constexpr std::string_view introStartZh = "intro_ZH";
    static constexpr std::string_view introFillZh = "intro_fill_ZH";
    static constexpr std::string_view introFullZh = "intro_full_ZH";
    static constexpr std::string_view credits = "credits2";
};
