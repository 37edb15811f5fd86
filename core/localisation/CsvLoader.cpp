/*
 * Keeps the whole table as one text and walks it afresh for each requested language. LoadCsv fills
 * the text; GetDictionaryValues then cuts it into lines and fields as views, and copies only the
 * cleaned header cells, keys and wanted column into strings. The views point into csvFile, so they
 * are used only within the call.
 */
#include "core/localisation/CsvLoader.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace {

// Splits one line at the commas outside quotes.
std::vector<std::string_view> splitFields(std::string_view line, char surround) {
    std::vector<std::string_view> fields;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Quotes only switch the flag and stay in the field for clean() to remove: k,"a, b",c
        // gives three fields, the second still quoted.
        if (line[i] == surround) quoted = !quoted;
        else if (line[i] == ',' && !quoted) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    // What follows the last comma is a field too, so an empty line gives one empty field, whose
    // empty key gets the row skipped.
    fields.push_back(line.substr(start));
    return fields;
}

// Leading spaces and quotes off, control characters out, trailing quotes off.
std::string clean(std::string_view field, char surround) {
    std::size_t begin = 0;
    while (begin < field.size() && (field[begin] == ' ' || field[begin] == surround)) ++begin;
    std::string out;
    out.reserve(field.size() - begin);
    for (std::size_t i = begin; i < field.size(); ++i) {
        // Bytes of non-ASCII text can be negative as plain char and would then pass for control
        // characters; the cast keeps them.
        const auto c = static_cast<unsigned char>(field[i]);
        // A carriage return must go before the trailing quotes are cut, or it would hide the
        // closing quote behind it.
        if (c < 0x20 || c == 0x7F) continue;
        out += field[i];
    }
    while (!out.empty() && out.back() == surround) out.pop_back();
    return out;
}

}  // namespace

bool CsvLoader::LoadCsv() {
    if (auto text = engine::Resources::loadText(ResourcePath)) {
        csvFile = std::move(*text);
        return true;
    }
    csvFile.clear();
    engine::log::error("[CsvLoader] The localisation table \"" + std::string(ResourcePath) + "\" is missing");
    return false;
}

std::unordered_map<std::string, std::string> CsvLoader::GetDictionaryValues(std::string_view attributeId) const {
    std::unordered_map<std::string, std::string> values;
    std::string_view text = csvFile;
    std::size_t column = 0;
    bool header = true, found = false;
    while (!text.empty()) {
        const std::size_t end = text.find(lineSeperator);
        const std::string_view line = text.substr(0, end);
        // A last line without a line end gives npos: substr takes the rest, and the empty view
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::vector<std::string_view> fields = splitFields(line, surround);
        if (header) {
            header = false;
            for (std::size_t i = 0; i < fields.size() && !found; ++i)
                if (clean(fields[i], surround) == attributeId) column = i, found = true;
            if (!found) return values;
            continue;
        }
        if (fields.size() <= column) continue;
        std::string key = clean(fields[0], surround);
        if (key.empty()) continue;
        values.try_emplace(std::move(key), clean(fields[column], surround));
    }
    return values;
}
