/*
 * Turns the player's record into JSON and back, and announces changes through onVarsChanged.
 * FromJSON parses into locals and then applies them, while the setters change one thing and fire
 * at once.
 */
#include "core/models/PlayerVariables.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// The words true and false in any letter case, with surrounding white space ignored.
bool ParseTruthValue(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n\v\f");
    auto end = text.find_last_not_of(" \t\r\n\v\f");
    // Text that is empty or only white space finds no begin; it becomes an empty word and ends in
    // the throw below.
    std::string word = begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can give as plain char.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    throw std::invalid_argument("not a truth value: " + text);
}

// Gives a string's bare text, without the quotes dump() would add. Other kinds become their JSON
// text, so a flag stored as true or as "True" both parse, and an id stored as 12 becomes "12".
std::string TextOf(const engine::Json& node) {
    if (node.is_string()) return node.get<std::string>();
    return node.dump();
}

}  // namespace

void PlayerVariables::setPlayedPuzzleSong(bool value) {
    if (value == _playedPuzzleSong) return;
    _playedPuzzleSong = value;
    onVarsChanged.fire();
}

void PlayerVariables::AddSharedPuzzleId(const std::string& id) {
    if (std::find(sharedPuzzleIds.begin(), sharedPuzzleIds.end(), id) != sharedPuzzleIds.end()) return;
    sharedPuzzleIds.push_back(id);
    onVarsChanged.fire();
}

engine::Json PlayerVariables::Serialize() const {
    engine::Json json = engine::Json::object();
    json["playedPuzzleSong"] = _playedPuzzleSong ? "True" : "False";
    engine::Json ids = engine::Json::array();
    for (const std::string& id : sharedPuzzleIds) ids.push_back(id);
    json["sharedPuzzleIds"] = std::move(ids);
    return json;
}

void PlayerVariables::FromJSON(const engine::Json& json) {
    if (!json.is_object()) throw std::invalid_argument("player variables are not a JSON object");
    // Read everything first, so a bad flag leaves the record untouched.
    bool hasFlag = json.contains("playedPuzzleSong");
    bool flag = hasFlag ? ParseTruthValue(TextOf(json["playedPuzzleSong"])) : _playedPuzzleSong;
    std::vector<std::string> ids;
    if (json.contains("sharedPuzzleIds")) {
        const engine::Json& list = json["sharedPuzzleIds"];
        if (!list.is_array()) throw std::invalid_argument("sharedPuzzleIds is not an array");
        for (const engine::Json& element : list) ids.push_back(TextOf(element));
    }
    // Ids are added behind those already held, with no duplicate test and no event, so a record
    // that should hold only the loaded ids needs Reset() first.
    sharedPuzzleIds.insert(sharedPuzzleIds.end(), ids.begin(), ids.end());
    if (hasFlag) setPlayedPuzzleSong(flag);
}
