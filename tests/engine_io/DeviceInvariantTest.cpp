/*
 * Checks device facts, culture-independent text for numbers and dates, and the look-up of
 * settings. The conversions are mostly tested in pairs: a formatter's text is compared with a
 * fixed string and then handed to the matching parser, which returns success and writes its result
 * through a reference. Device facts and settings are state behind static calls, so those tests
 * confine their changes to an override block, a temporary data folder or a world. In the settings
 * test the order of the steps matters, because each one adds a source that must win over the file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/io/Device.h"
#include "engine/io/Invariant.h"

using namespace engine;
using namespace std::chrono;

TEST(Device, FactsAreSettableAndComeBack) {
    {
        // Puts the earlier facts back when the block ends; the two checks after the block depend
        // on that.
        Device::Override keep;
        Device::setBatteryLevel(0.019f);
        Device::setAppVersion("1.6.0");
        Device::setSystemLanguage(SystemLanguage::Italian);
        Device::setPlatform(RuntimePlatform::Android);
        EXPECT_EQ(Device::batteryLevel(), 0.019f);
        EXPECT_TRUE(Device::batteryKnown());
        EXPECT_EQ(Device::appVersion(), "1.6.0");
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Italian);
        EXPECT_EQ(Device::platform(), RuntimePlatform::Android);
        // The unknown level is a value of its own that can be set like any other, and
        // batteryKnown() is what tells it apart.
        Device::setBatteryLevel(Device::kBatteryUnknown);
        EXPECT_FALSE(Device::batteryKnown());
    }
    EXPECT_EQ(Device::appVersion(), "");  // the engine has no version of its own
    EXPECT_EQ(Device::platform(), RuntimePlatform::LinuxPlayer);
}

TEST(Device, LanguagesByNameAndLocale) {
    EXPECT_EQ(toString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(parseSystemLanguage("German"), SystemLanguage::German);
    // Names are matched with their exact case, and a miss gives an empty optional, not Unknown.
    EXPECT_FALSE(parseSystemLanguage("german").has_value());
    // An encoding after the dot is ignored, and the territory decides between the two Chinese
    // scripts. "C" and "POSIX" count as English, while a well-formed but unfamiliar locale gives
    // Unknown.
    struct Case {
        const char* locale;
        SystemLanguage lang;
    } cases[] = {{"fr_FR.UTF-8", SystemLanguage::French}, {"de_DE", SystemLanguage::German},
                 {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
                 {"C", SystemLanguage::English},           {"POSIX", SystemLanguage::English},
                 {"ko_KR", SystemLanguage::Korean},         {"xx_YY", SystemLanguage::Unknown}};
    for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.lang) << c.locale;
}

TEST(Invariant, FloatsWriteAsTheEngineDefault) {
    // Floats are written with just enough digits to read back as the same value, so a third
    // becomes "0.33333334". Small values change to an exponent between 0.0001 and 1e-5; among
    // large ones 123456790 stays plain and 1e9 does not. The exponent has a sign and at least two
    // digits.
    struct Case {
        float v;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},       {1.f, "1"},           {-2.5f, "-2.5"},      {0.f, "0"},         {100.f, "100"},
        {1.f / 3, "0.33333334"}, {1e-5f, "1E-05"}, {0.0001f, "0.0001"},  {1e9f, "1E+09"},   {123456790.f, "123456790"},
        {3.4028235e38f, "3.4028235E+38"}, {-0.015f, "-0.015"},          {16777216.f, "16777216"},
        {std::numeric_limits<float>::infinity(), "Infinity"},           {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(invariant::formatFloat(c.v), c.text);
        float back = 0;
        ASSERT_TRUE(invariant::parseFloat(c.text, back)) << c.text;
        // Exact equality is intended here: writing and reading must not lose a single bit.
        EXPECT_EQ(back, c.v) << c.text;
    }
    // NaN compares unequal to itself, so it cannot go through the loop above.
    EXPECT_EQ(invariant::formatFloat(std::nanf("")), "NaN");
    EXPECT_EQ(invariant::formatDouble(0.1), "0.1");
    // Doubles go over to an exponent at 1e15; 1e14 is still written out in full.
    EXPECT_EQ(invariant::formatDouble(1e15), "1E+15");
    EXPECT_EQ(invariant::formatDouble(1e14), "100000000000000");
}

TEST(Invariant, FixedDecimalsRoundHalvesAwayFromZero) {
    // 0.125 is exact in binary and therefore a true half. Rounding halves to even would give
    // "0.12", so this tells the two rules apart.
    EXPECT_EQ(invariant::formatFixed(0.125, 2), "0.13");
    EXPECT_EQ(invariant::formatFixed(-0.125, 2), "-0.13");
    EXPECT_EQ(invariant::formatFixed(2.5, 0), "3");
    EXPECT_EQ(invariant::formatFixed(0.1f, 2), "0.10");
    // The carry runs through the point and adds a digit in front.
    EXPECT_EQ(invariant::formatFixed(9.996, 2), "10.00");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(invariant::formatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(invariant::formatFixed(-6.0206, 3), "-6.021");
}

TEST(Invariant, FixedDecimalsHoldForHugeValuesAndLongFractions) {
    // Integer-valued doubles have no half to round, so the C library's exact text is the answer.
    for (double huge : {1e200, -1.7976931348623157e308}) {
        // The largest double has 309 digits before the point. With sign, point, two decimals and
        // the terminator that makes 314 characters, so 400 is enough.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.2f", huge);
        EXPECT_EQ(invariant::formatFixed(huge, 2), expected);
    }
    // Far more decimals than a double needs: the digits after the 5 must be filled with zeros up
    // to the full 1200.
    EXPECT_EQ(invariant::formatFixed(0.5, 1200), "0.5" + std::string(1199, '0'));
}

TEST(Invariant, ParsingIsStrictAndUsesThePoint) {
    float f = 9;
    EXPECT_TRUE(invariant::parseFloat(" 1.5 ", f));
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(invariant::parseFloat("+2", f));
    EXPECT_EQ(f, 2.f);
    EXPECT_TRUE(invariant::parseFloat("1e3", f));
    EXPECT_EQ(f, 1000.f);
    // A marker value: the loop checks that a refused text leaves the output untouched. "inf" is
    // refused although "Infinity" is read above, and the comma is not taken as a decimal point.
    f = 9;
    for (const char* bad : {"1,5", "", "abc", "1.5x", "inf", "++1", "1 2"}) {
        EXPECT_FALSE(invariant::parseFloat(bad, f)) << bad;
        EXPECT_EQ(f, 9.f);
    }
    int i = 0;
    EXPECT_TRUE(invariant::parseInt("-42", i));
    EXPECT_EQ(i, -42);
    EXPECT_FALSE(invariant::parseInt("4.2", i));
    // Made of digits alone but too large for a 32-bit int, so it is refused and not wrapped or
    // clamped.
    EXPECT_FALSE(invariant::parseInt("99999999999", i));
    // Case changes apply to ASCII letters; the bytes of "Ä" pass through as they are.
    EXPECT_EQ(invariant::toLower("MaRbLe Ä"), "marble Ä");
    EXPECT_EQ(invariant::toUpper("abc1"), "ABC1");
}

TEST(Invariant, DatesWriteAndReadBack) {
    const local_seconds t = local_days{year{2021} / 3 / 4} + hours{15} + minutes{7};
    // HH keeps the 24-hour value even beside tt, so 15:07 is written with PM. The lone h further
    // down gives 3.
    EXPECT_EQ(invariant::formatDateTime(t, "yyyy-MM-dd HH:mm tt"), "2021-03-04 15:07 PM");
    EXPECT_EQ(invariant::formatDateTime(t, "dd/MM/yyyy"), "04/03/2021");
    EXPECT_EQ(invariant::formatDateTime(t, "yyyyMMdd_HHmm_"), "20210304_1507_");
    EXPECT_EQ(invariant::formatDateTime(t, "h:mm tt"), "3:07 PM");
    const local_seconds night = local_days{year{2021} / 3 / 4} + minutes{30};
    EXPECT_EQ(invariant::formatDateTime(night, "yyyy-MM-dd HH:mm tt"), "2021-03-04 00:30 AM");

    local_seconds back{};
    ASSERT_TRUE(invariant::parseDateTime("2021-03-04 15:07 PM", "yyyy-MM-dd HH:mm tt", back));
    EXPECT_EQ(back, t);
    ASSERT_TRUE(invariant::parseDateTime("2021-03-04 00:30 AM", "yyyy-MM-dd HH:mm tt", back));
    EXPECT_EQ(back, night);
    // Fields are read in the order of the pattern, and PM turns the 3 of a 12-hour field into 15.
    ASSERT_TRUE(invariant::parseDateTime("3:07 PM 04/03/2021", "h:mm tt dd/MM/yyyy", back));
    EXPECT_EQ(back, t);
    // In turn: a day February does not have, a missing AM/PM mark, an hour past 23, and text that
    // does not fit the pattern at all.
    for (const char* bad : {"2021-02-30 10:00 AM", "2021-03-04 15:07", "2021-03-04 25:00 PM", "x"})
        EXPECT_FALSE(invariant::parseDateTime(bad, "yyyy-MM-dd HH:mm tt", back)) << bad;
}

TEST(InvariantDates, LongPatternsReadEveryDigitWithoutOverflow) {
    using namespace std::chrono;
    const local_seconds t = local_days{year{2021} / 3 / 4} + hours{15} + minutes{7};
    // The year is padded with zeros to the width of the pattern, twelve digits here. The fraction
    // below is all zeros because the time is held in whole seconds.
    EXPECT_EQ(invariant::formatDateTime(t, "yyyyyyyyyyyy"), "000000002021");
    EXPECT_EQ(invariant::formatDateTime(t, "ffffffffffff"), "000000000000");
    local_seconds back{};
    ASSERT_TRUE(invariant::parseDateTime("000000002021-03-04 15:07", "yyyyyyyyyyyy-MM-dd HH:mm", back));
    EXPECT_EQ(back, t);
    ASSERT_TRUE(invariant::parseDateTime("2021 000000000000", "yyyy ffffffffffff", back));
    struct Case { const char* text; const char* pattern; };
    // Long digit runs must be refused, not wrapped into a plausible date: twenty nines do not fit
    // even in 64 bits. Year 10000 fits an int easily and is still out of range, as is year 0.
    for (const Case& c : {Case{"9999999999", "yyyyyyyyyy"}, Case{"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"},
                          Case{"2021 9999999999", "yyyy ffffffffff"}, Case{"00010000", "yyyyyyyy"},
                          Case{"0000", "yyyy"}})
        EXPECT_FALSE(invariant::parseDateTime(c.text, c.pattern, back)) << c.text;
}

#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/io/Settings.h"

#include <fstream>

TEST(Settings, SetValuesThenEnvironmentThenFile) {
    TempPersistentData data;
    std::ofstream(data.path() / "settings.json") << R"({"communityHost": "https://file.example", "dailyHost": "https://daily.example", "n": 3})";
    EXPECT_EQ(Settings::get("communityHost"), "https://file.example");
    EXPECT_FALSE(Settings::get("n").has_value());  // only strings count
    EXPECT_EQ(Settings::get("missing", "fallback"), "fallback");
    ::setenv("TESSORIN_DAILYHOST", "https://env.example", 1);
    // The variable is the key in capitals behind a prefix. It is set after the file has already
    // been read and still wins over the file's value for this key.
    EXPECT_EQ(Settings::get("dailyHost"), "https://env.example");
    ::unsetenv("TESSORIN_DAILYHOST");
    Settings::set("communityHost", "http://127.0.0.1:9");
    EXPECT_EQ(Settings::get("communityHost"), "http://127.0.0.1:9");
    // A set value belongs to its world: the next one reads the file afresh.
    World next;
    // The new world is now the current one and has a data folder of its own, so it must be pointed
    // at the file before the look-up.
    PersistentData::setPath(data.path());
    EXPECT_EQ(Settings::get("communityHost"), "https://file.example");
}
