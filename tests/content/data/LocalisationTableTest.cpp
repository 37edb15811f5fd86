// The localisation table, read by the rules the game's table reader follows: every key
// the game looks up has English text, and no language is left empty where English has
// text, so no player sees a fallback; the Korean, Japanese and Chinese texts each keep
// one word for a volume, a puzzle and the campaign, and the Japanese one level of politeness.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "tests/content/data/ContentFiles.h"

namespace {

using Table = std::map<std::string, std::vector<std::string>>;  // key -> fields after the key

// The loop runs one step past the last character so that the end of the text closes the last line.
// The result therefore has at least one line: empty text gives one empty line, and a final newline
// adds an empty line at the end.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    return lines;
}

// A comma splits a row when an even number of quotes follows it on the line.
std::vector<std::string> splitRow(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ',') continue;
        std::size_t quotes = 0;
        // In a,"b,c",d the comma after a has two quotes behind it and the last comma none, so both
        // split. The one between b and c has a single quote behind it and stays in its field. A
        // doubled quote inside a field adds two and leaves the parity alone.
        for (std::size_t j = i + 1; j < line.size(); ++j) quotes += line[j] == '"';
        if (quotes % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // The rest of the line is the last field, even when empty, so a row has at least one field and
    // its key can be read unchecked.
    fields.push_back(line.substr(start));
    return fields;
}

// Strips leading spaces and quotes in any mix, then control characters, then trailing quotes. The
// order matters: in "Play" followed by a carriage return, that character must go before the
// closing quote is the last one and can be removed. Trailing spaces stay.
std::string clean(std::string f) {
    std::size_t b = 0;
    while (b < f.size() && (f[b] == ' ' || f[b] == '"')) ++b;
    f.erase(0, b);
    // Where char is signed, the bytes of Korean, Japanese and Chinese letters are negative.
    // Without the cast they would count as below 0x20 and be erased.
    std::erase_if(f, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    while (!f.empty() && f.back() == '"') f.pop_back();
    return f;
}

struct Localisation {
    // Includes the key's column, which the fields in rows lack, so header column n belongs to
    // fields[n - 1].
    std::vector<std::string> header;
    Table rows;
    std::vector<std::string> duplicates;
};

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. If the resource is
// missing, the failure is recorded and the caller gets a table without rows.
Localisation readTable() {
    Localisation l;
    auto text = engine::Resources::loadText("TessorinLocalisation - Export");
    EXPECT_TRUE(text.has_value());
    auto lines = splitLines(text.value_or(""));
    if (lines.empty()) return l;
    // The header splits on quote-comma-quote.
    const std::string& h = lines[0];
    std::size_t start = 0, at;
    // Steps over three characters: closing quote, comma, opening quote. The first cell keeps its
    // opening quote and the last its closing one, which does no harm because columnOf searches
    // inside the cells.
    while ((at = h.find("\",\"", start)) != std::string::npos) {
        l.header.push_back(h.substr(start, at - start));
        start = at + 3;
    }
    l.header.push_back(h.substr(start));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Passes over empty lines, such as the one after a final newline, which would otherwise
        // become a row with an empty key.
        if (lines[i].empty()) continue;
        auto fields = splitRow(lines[i]);
        for (auto& f : fields) f = clean(f);
        const std::string key = fields[0];
        fields.erase(fields.begin());
        // The first row of a repeated key stays in the table; a later one is dropped and only its
        // key is noted.
        if (!l.rows.emplace(key, fields).second) l.duplicates.push_back(key);
    }
    return l;
}

// The column of a code: the first header cell holding it.
int columnOf(const Localisation& l, const std::string& code) {
    // Looks for the code anywhere in a cell, so the text of an earlier header cell must not happen
    // to contain it. Callers subtract 1 to index the fields, so only a result of 1 or more is
    // usable.
    for (std::size_t i = 0; i < l.header.size(); ++i)
        if (l.header[i].find(code) != std::string::npos) return static_cast<int>(i);
    return -1;
}

const std::vector<std::string> kCodes{"en", "fr", "de", "es", "ko", "ja", "zh"};

// Every key the game's own logic looks up.
const std::vector<std::string>& lookedUpKeys() {
    // A key put together at run time is not seen by keysInCode, so it is checked only if it stands
    // in this list.
    static const std::vector<std::string> keys{
        "alert_calibration_noControllers", "alert_calibration_noControllersNoHands", "alert_calibration_noLeftController",
        "alert_calibration_noRightController", "alert_calibration_pinch", "alert_calibration_triggers",
        "alert_endGame_completionTime", "alert_endGame_thankYou", "alert_handModal_confirmContinue",
        "alert_handModal_confirmStart", "alert_handWarning_handOccluded", "alert_handWarning_trackingLost",
        "alert_reposition_pinch", "alert_reposition_trigger", "alert_startup_corruptCustomSave",
        "alert_startup_corruptMainSave", "alert_startup_noControllerHandsOculus", "alert_startup_noControllerNoHands",
        "ui_customPuzzlesLocal_delPrompt_title", "ui_customPuzzlesLocal_delete", "ui_customPuzzlesLocal_puzzleBy",
        "ui_editor_discardWarning_confirm", "ui_editor_discardWarning_expl", "ui_editor_discardWarning_title",
        "ui_editor_editGrid_max", "ui_editor_editPieces_maxPieces", "ui_editor_editPieces_piece_cubeCountTag",
        "ui_editor_editPieces_piece_oneCube", "ui_editor_editPieces_piece_startEditing",
        "ui_editor_editPieces_piece_stopEditing", "ui_editor_save_check1", "ui_editor_save_check1_invalid",
        "ui_editor_save_check2", "ui_editor_save_check2_invalid", "ui_editor_save_check2_noPieces",
        "ui_editor_save_check3", "ui_editor_save_check3_invalid", "ui_editor_save_duplicateNameFinal_expl",
        "ui_editor_save_duplicateNameFinal_overWrite", "ui_editor_save_duplicateNameFinal_title",
        "ui_editor_save_duplicateName_expl", "ui_editor_save_duplicateName_newName",
        "ui_editor_save_duplicateName_overWrite", "ui_editor_save_duplicateName_title", "ui_editor_save_editName_title",
        "ui_editor_save_lastSaved", "ui_editor_save_unsavedChanges", "ui_editor_settings_clearAll",
        "ui_editor_settings_clearAll_warningExpl", "ui_editor_settings_clearAll_warningTitle",
        "ui_levelDifficulty_easy", "ui_levelDifficulty_normal", "ui_levelDifficulty_hard", "ui_levelDifficulty_expert",
        "ui_levelDifficulty_master", "ui_main_campaign", "ui_main_credits", "ui_main_saveFile", "ui_main_volumeOne",
        "ui_main_volumeTwo", "ui_main_volumeTwoUnlock", "ui_nav_recenter", "ui_nav_snapToTable",
        "ui_settings_gen_darkModeOverride", "ui_settings_gen_languageName", "ui_settings_gen_themePassthrough",
        "ui_settings_sav_save", "ui_settings_sav_warn_confirmDel", "ui_settings_sav_warn_confirmDelCurr",
        "ui_settings_sav_warn_deleteSaveFileCurrExpl", "ui_settings_sav_warn_deleteSaveFileExpl",
        "ui_settings_sav_warn_deleteSaveFileTitle", "ui_settings_sav_warn_genericCancel",
        "ui_settings_sav_warn_genericConfirm", "ui_settings_sav_warn_genericExpl",
        "ui_settings_sav_warn_loadSaveFileTitle", "ui_settings_sav_warn_newGameTitle",
        "ui_settings_sav_warn_progressLost"};
    return keys;
}

// Stage and set names come from the stage sets' localisation tags.
std::set<std::string> stageSetTags() {
    std::set<std::string> tags;
    for (const auto& file : content::stageSetFiles()) {
        const engine::Json doc = content::readJson(file.resource);
        // The tag is optional and so is tested for, while "meta" and "stages" are required: at()
        // throws without them, which fails the test.
        if (doc.at("meta").contains("localisationTag")) tags.insert(doc["meta"]["localisationTag"].get<std::string>());
        for (const auto& stage : doc.at("stages"))
            if (stage.at("meta").contains("localisationTag")) tags.insert(stage["meta"]["localisationTag"].get<std::string>());
    }
    return tags;
}

// Keys written as literals in the game's code ("ui_..." and "alert_..."), so a key added
// to the code without its texts is caught here.
std::set<std::string> keysInCode() {
    std::set<std::string> keys;
    const std::filesystem::path root = TESS_SOURCE_DIR;
    for (const char* area : {"core", "puzzle", "meshing", "input", "play", "ui", "menus", "audio", "mixed_reality",
                             "editor", "online", "devtools", "scene", "app"}) {
        std::error_code ec;
        // An area without a folder is skipped, and the error code keeps the look-up from throwing.
        if (!std::filesystem::is_directory(root / area, ec)) continue;
        for (const auto& f : std::filesystem::recursive_directory_iterator(root / area, ec)) {
            const auto ext = f.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(f.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Pairs the quotes in the order they appear, with no regard to escapes or comments,
            // and takes the text between each pair as a literal.
            for (std::size_t at = 0; (at = text.find('"', at)) != std::string::npos;) {
                const std::size_t end = text.find('"', at + 1);
                if (end == std::string::npos) break;
                const std::string literal = text.substr(at + 1, end - at - 1);
                // Goes on behind the closing quote. Otherwise that quote would open the next pair
                // and the code between two literals would be read as one.
                at = end + 1;
                // With position 0, rfind can match only at the start, so this is a prefix test.
                if (literal.rfind("ui_", 0) != 0 && literal.rfind("alert_", 0) != 0) continue;
                // Leaves out paths and messages that merely begin like a key. A bare prefix such
                // as "ui_nav_", joined to a name at run time, would pass and be demanded as a key.
                if (literal.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
                    std::string::npos)
                    keys.insert(literal);
            }
        }
    }
    return keys;
}

TEST(LocalisationTable, HasAColumnPerLanguageAndNoRepeatedKey) {
    const Localisation l = readTable();
    // Column 0 holds the key, so a language must be at 1 or later; the -1 of a missing one fails
    // too.
    for (const auto& code : kCodes) EXPECT_GE(columnOf(l, code), 1) << code;
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(l.duplicates.empty()) << l.duplicates.front();
}

TEST(LocalisationTable, EveryKeyTheGameLooksUpAndEveryStageTagHasEnglishText) {
    const Localisation l = readTable();
    const int en = columnOf(l, "en");
    std::vector<std::string> keys = lookedUpKeys();
    for (const auto& tag : stageSetTags()) keys.push_back(tag);
    const std::set<std::string> inCode = keysInCode();
    // If the source folders were not found, the scan would yield nothing and its part of the test
    // would pass unnoticed.
    EXPECT_FALSE(inCode.empty());
    keys.insert(keys.end(), inCode.begin(), inCode.end());
    for (const auto& key : keys) {
        auto it = l.rows.find(key);
        // Stops the test at the first missing key, because the iterator is dereferenced right
        // after.
        ASSERT_NE(it, l.rows.end()) << "missing key " << key;
        ASSERT_GT(static_cast<int>(it->second.size()), en - 1) << key;
        EXPECT_FALSE(it->second[en - 1].empty()) << key;
    }
}

TEST(LocalisationTable, EveryLanguageHasTextWhereEnglishHas) {
    const Localisation l = readTable();
    const int en = columnOf(l, "en");
    for (const auto& [key, fields] : l.rows) {
        // A row too short to reach the English column counts as having no English text. The size
        // is tested first so that the index is valid.
        if (static_cast<int>(fields.size()) < en || fields[en - 1].empty()) continue;
        for (const auto& code : kCodes) {
            const int col = columnOf(l, code);
            // The field of column col has index col - 1, so a size equal to col is just enough.
            ASSERT_LE(col, static_cast<int>(fields.size())) << key << " has no " << code << " field";
            EXPECT_FALSE(fields[col - 1].empty()) << key << " " << code;
            EXPECT_NE(fields[col - 1], key) << key << " " << code;  // a value equal to its key falls back
        }
    }
}

TEST(LocalisationTable, TextsKeepWhatTheirCallersFillIn) {
    const Localisation l = readTable();
    for (const auto& code : kCodes) {
        // Here the 1 is taken off at once, so col indexes the fields directly, unlike in the test
        // above.
        const int col = columnOf(l, code) - 1;
        SCOPED_TRACE(code);
        // The thank-you display shows its first two lines.
        EXPECT_NE(l.rows.at("alert_endGame_thankYou")[col].find("\\n"), std::string::npos);
        // A translation that dropped the {0} would leave the caller's value no place to go.
        for (const auto* key : {"ui_main_volumeTwoUnlock", "ui_editor_save_duplicateNameFinal_expl"})
            EXPECT_NE(l.rows.at(key)[col].find("{0}"), std::string::npos) << key;
    }
    // Each language names itself.
    std::set<std::string> names;
    for (const auto& code : kCodes) names.insert(l.rows.at("ui_settings_gen_languageName")[columnOf(l, code) - 1]);
    // The set drops repeats, so seven codes give seven names only if all differ. A name copied
    // from one column to another would leave six.
    EXPECT_EQ(names.size(), kCodes.size());
}

}  // namespace

namespace {

// Changes only the bytes A to Z, so multi-byte letters pass through whole and the result does not
// depend on the locale.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Splits at a backslash followed by the letter n, the way the table stores a line break, and not
// at a real newline. That is why the start moves on by two. Empty text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find("\\n", start);
        lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return lines;
        start = at + 2;
    }
}

// The size is compared first: for a text shorter than the ending the subtraction would wrap round
// and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(LocalisationTable, KoreanJapaneseAndChineseNameAVolumeAPuzzleAndTheCampaignOneWayEach) {
    const Localisation l = readTable();
    const int en = columnOf(l, "en") - 1;
    const std::vector<std::string> codes{"ko", "ja", "zh"};
    // The words of each term stand in the order of codes, because perLanguage[i] is looked up with
    // codes[i].
    const std::vector<std::pair<std::string, std::vector<std::string>>> terms{
        {"volume", {"권", "巻", "卷"}},
        {"puzzle", {"퍼즐", "パズル", "谜题"}},
        {"campaign", {"캠페인", "キャンペーン", "战役"}},
    };
    int checked = 0;
    for (const auto& [key, fields] : l.rows) {
        // The sound settings' "Volume" is loudness, another word.
        if (key.rfind("ui_settings_vol_", 0) == 0 || static_cast<int>(fields.size()) <= en) continue;
        const std::string english = lowerAscii(fields[en]);
        for (const auto& [word, perLanguage] : terms) {
            // Matches inside longer words as well, so "Puzzles" in the English text also calls for
            // the puzzle word in the three languages.
            if (english.find(word) == std::string::npos) continue;
            for (std::size_t i = 0; i < codes.size(); ++i) {
                const int col = columnOf(l, codes[i]) - 1;
                ASSERT_LT(col, static_cast<int>(fields.size())) << key;
                EXPECT_NE(fields[col].find(perLanguage[i]), std::string::npos) << key << " " << codes[i] << ": " << word;
                ++checked;
            }
        }
    }
    // Each English match adds three checks, so at least eleven matches are needed. This catches a
    // table in which the loop found nothing to compare.
    EXPECT_GT(checked, 30);
}

TEST(LocalisationTable, JapaneseTextsKeepThePoliteForm) {
    const Localisation l = readTable();
    const int ja = columnOf(l, "ja") - 1;
    const std::vector<std::string> stops{"。", "！", "？"};
    const std::vector<std::string> polite{"ます", "です", "ました", "ください", "ません", "ましょう", "でした"};
    // The plain "let's" form: 始めよう, 選ぼう, つかもう, ありがとう ...
    const std::vector<std::string> plain{"よう", "おう", "こう", "そう", "とう", "のう", "ほう", "もう",
                                         "ろう", "ごう", "ぞう", "どう", "ぼう", "ぽう"};
    for (const auto& [key, fields] : l.rows) {
        if (static_cast<int>(fields.size()) <= ja) continue;
        for (std::string line : linesOf(fields[ja])) {
            // The text is put together before the line is trimmed, so a failure shows the whole
            // line.
            SCOPED_TRACE(key + ": " + line);
            bool sentence = false;
            for (const auto& stop : stops)
                if (endsWith(line, stop)) {
                    // Sizes are in bytes. Each of these marks takes three in UTF-8, so removing
                    // stop.size() takes off the whole character.
                    line.erase(line.size() - stop.size());
                    sentence = true;
                }
            // Takes off the question particle once the stop is gone: ますか？ becomes ますか and then ます,
            // which is on the polite list.
            if (endsWith(line, "か")) line.erase(line.size() - std::string("か").size());
            // Only a line that ended in a stop must have a polite ending. Labels and lines broken
            // in mid-sentence carry no such mark and need none.
            if (sentence) {
                EXPECT_TRUE(std::any_of(polite.begin(), polite.end(), [&](const auto& e) { return endsWith(line, e); }));
            }
            // The plain endings are refused on every line, with or without a stop. The polite ましょう
            // passes, as its small ょ is a different character from the よ in よう, while ありがとう alone
            // fails on とう.
            for (const auto& e : plain) EXPECT_FALSE(endsWith(line, e)) << e;
        }
    }
}

}  // namespace
