// Localisation: the table's reading rules, the look-up's fallbacks, labels that follow
// the language, and the language service's start-up choice.
#include <gtest/gtest.h>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/localisation/Localisation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/io/Prefs.h"
#include "engine/render/TextLabel.h"
#include "ui/LanguageService.h"
#include "ui/TextLocaliserUI.h"

namespace {

// A small table whose rows each serve a case below. "same" has a French text equal to its key and
// an empty German one, "twice" appears in two rows, and the last three rows end before the later
// columns. In "lines" the file holds a backslash and an n, not a line break.
const char* kTable =
    "\"key\",\"en\",\"fr\",\"de\",\"es\",\"ko\",\"ja\",\"zh\"\n"
    "\"play\",\"Play\",\"Jouer\",\"Spielen\",\"Jugar\",\"플레이\",\"プレイ\",\"开始\"\n"
    "\"same\",\"Menu\",\"same\",\"\",\"Menú\",\"메뉴\",\"メニュー\",\"菜单\"\n"
    "\"twice\",\"First\",\"Premier\",\"Erste\",\"Primero\",\"첫째\",\"最初\",\"第一\"\n"
    "\"twice\",\"Second\",\"Second\",\"Zweite\",\"Segundo\",\"둘째\",\"二番目\",\"第二\"\n"
    "\"comma\",\"Yes, please\",\"Oui, merci\"\n"
    "\"lines\",\"One\\nTwo\",\"Un\\nDeux\"\n"
    "\"englishOnly\",\"Only English\"\n";

}  // namespace

// The table is read once and the language is changed for each case, so the look-up has to follow
// the language without a new set-up. The fallbacks run in order: the language's text, then the
// English one, then the key.
TEST(Localisation, LooksUpTheCurrentLanguageWithEnglishAndTheKeyAsFallbacks) {
    Localisation::SetupFromText(kTable);
    struct Case {
        Language language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {Language::English, "play", "Play"},
        {Language::French, "play", "Jouer"},
        {Language::ChineseTraditional, "play", "开始"},
        {Language::French, "same", "Menu"},           // French equal to its key: English
        {Language::German, "same", "Menu"},           // German empty: English
        {Language::Italian, "play", "Play"},          // no table: English
        {Language::Japanese, "twice", "最初"},         // the upper row wins
        {Language::French, "comma", "Oui, merci"},    // a quoted comma stays in its field
        {Language::German, "comma", "Yes, please"},   // a row too short for the column
        {Language::French, "lines", "Un\nDeux"},      // backslash-n breaks the line
        {Language::Korean, "englishOnly", "Only English"},
        {Language::French, "nowhere", "nowhere"},     // found nowhere: the key itself
        {Language::English, "", "STRING_KEY_EMPTY"},
    };
    for (const Case& c : cases) {
        Localisation::setLanguage(c.language);
        EXPECT_EQ(Localisation::GetLocalisedValue(c.key), c.text) << c.key << " in " << engine::toString(c.language);
    }
}

// The empty key is answered before a table is loaded, so isSetup is still false afterwards. The
// test needs Localisation not to be set up when it begins.
TEST(Localisation, AnEmptyKeyNeedsNoTable) {
    EXPECT_EQ(Localisation::GetLocalisedValue(""), "STRING_KEY_EMPTY");
    EXPECT_FALSE(Localisation::isSetup());
}

TEST(Localisation, AWindowsTableReadsTheSameAndColumnsGoByTheirExactCode) {
    std::string crlf;
    // Puts a carriage return before each real line break. The backslash and n inside "lines" are
    // two ordinary characters and pass through unchanged.
    for (const char* c = kTable; *c; ++c) {
        if (*c == '\n') crlf += '\r';
        crlf += *c;
    }
    Localisation::SetupFromText(crlf);
    Localisation::setLanguage(Language::French);
    EXPECT_EQ(Localisation::GetLocalisedValue("play"), "Jouer");
    EXPECT_EQ(Localisation::GetLocalisedValue("lines"), "Un\nDeux");
    // A header cell that only contains a code is not that code's column.
    Localisation::SetupFromText("\"key\",\"french\",\"fr\"\n\"play\",\"wrong\",\"Jouer\"\n");
    // The "french" column comes first, so a search for a header that contains "fr" would stop
    // there and return "wrong".
    EXPECT_EQ(Localisation::GetLocalisedValue("play"), "Jouer");
}

// The count is 1 because the first call changes the language and the second does not. This holds
// as long as the language is not Spanish at the start.
TEST(Localisation, SettingTheSameLanguageAgainFiresNothing) {
    int changes = 0;
    auto c = Localisation::OnLanguageChanged().subscribe([&] { ++changes; });
    Localisation::setLanguage(Language::Spanish);
    Localisation::setLanguage(Language::Spanish);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Localisation::language(), Language::Spanish);
}

// No table is set up here, so the look-ups use the packaged one. A missing Japanese text would
// come back as the English text or as the key, and the two expectations rule out both.
TEST(Localisation, ThePackagedTableHasEveryLanguage) {
    Localisation::setLanguage(Language::Japanese);
    const std::string japanese = Localisation::GetCurrentLanguageString();
    Localisation::setLanguage(Language::English);
    EXPECT_NE(japanese, Localisation::GetCurrentLanguageString());
    EXPECT_NE(japanese, "ui_settings_gen_languageName");
}

// The modifiers apply in a fixed order: "Play" becomes "PLAY", then "<b>PLAY</b>", then
// "<b>PLAY</b>:". Upper case comes before the tags and so leaves them in lower case, and the
// suffix stays outside the bold.
TEST(TextLocaliserUI, RewritesItsLabelWithModifiersAndPerLanguageSizes) {
    Localisation::SetupFromText(kTable);
    engine::World& world = engine::World::current();
    engine::SceneObject& o = world.createObject("Label");
    auto& label = o.addComponent<engine::TextLabel>();
    label.setFontSize(30);
    auto& localiser = o.addComponent<TextLocaliserUI>();
    localiser.localisedString = "play";
    localiser.modifiers.toUpper = true;
    localiser.modifiers.addBoldTags = true;
    localiser.modifiers.suffix = ":";
    // The checks below show the second value as the font size and the third as best fit: 24 and
    // true for Japanese, 36 and false by default.
    localiser.modifiers.propsJa = {true, 24, true, 12, 24};
    localiser.modifiers.propsDefault = {true, 36, false, 10, 40};
    world.step(0.02f);
    EXPECT_EQ(label.text(), "<b>PLAY</b>:");
    EXPECT_EQ(label.fontSize(), 36.f);  // English has no props of its own: the default ones
    // No frame follows the change of language, so the label has to be rewritten within the call.
    Localisation::setLanguage(Language::Japanese);
    EXPECT_EQ(label.text(), "<b>プレイ</b>:");
    EXPECT_EQ(label.fontSize(), 24.f);
    EXPECT_TRUE(label.settings().bestFit);
    EXPECT_EQ(label.settings().family, engine::FontFamily::Cjk);
    // Going back must also undo what Japanese set, so best fit and the font family are checked
    // along with the size.
    Localisation::setLanguage(Language::English);
    EXPECT_EQ(label.fontSize(), 36.f);
    EXPECT_FALSE(label.settings().bestFit);
    EXPECT_EQ(label.settings().family, engine::FontFamily::Latin);
    // Without any language props the label keeps its own size.
    engine::SceneObject& plain = world.createObject("Plain");
    auto& plainLabel = plain.addComponent<engine::TextLabel>();
    plainLabel.setFontSize(30);
    plain.addComponent<TextLocaliserUI>().localisedString = "play";
    world.step(0.02f);
    EXPECT_EQ(plainLabel.text(), "Play");
    EXPECT_EQ(plainLabel.fontSize(), 30.f);
}

// Three services are made one after another, and the first two are destroyed at the end of their
// blocks. What passes from one to the next is the stored preference, which each new service reads
// as it is constructed.
TEST(LanguageService, RestoresTheStoredLanguageAndIgnoresOneThatIsNoLanguage) {
    engine::Device::setSystemLanguage(engine::SystemLanguage::German);
    {
        LanguageService service;
        EXPECT_EQ(Localisation::language(), Language::German);  // nothing stored: the device's
        // One action has two effects: it changes the current language and stores its name for the
        // next start.
        Dispatcher::Dispatch(SetLanguageAction(Language::Korean));
        EXPECT_EQ(Localisation::language(), Language::Korean);
        EXPECT_EQ(engine::Prefs::getString(std::string(LanguageService::LanguagePrefKey)), "Korean");
    }
    // Moved away from Korean first, so that the next service must bring it back from the stored
    // value.
    Localisation::setLanguage(Language::English);
    {
        LanguageService service;
        EXPECT_EQ(Localisation::language(), Language::Korean);
    }
    engine::Prefs::setString(std::string(LanguageService::LanguagePrefKey), "Klingon");
    // The capture has to exist before the service, because the message is logged while the service
    // is constructed.
    engine::log::Capture log;
    LanguageService service;
    // A stored name that is no language is treated like nothing stored: the device's German is
    // taken, not the Korean that was current.
    EXPECT_EQ(Localisation::language(), Language::German);
    EXPECT_TRUE(log.contains("[LanguageService] Stored language \"Klingon\" is not a language"));
}
