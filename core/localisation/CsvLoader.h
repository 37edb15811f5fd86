// Reads the localisation table: a CSV text with a header of language codes ("key", "en",
// "fr", ...) and one row per key. Lines end at line feeds (carriage returns and other
// control characters are dropped from the fields); a comma inside double quotes belongs
// to its field, and the quotes around a field are removed. A language's column is the
// header cell that is exactly its code.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

class CsvLoader {
public:
    static constexpr std::string_view ResourcePath = "TessorinLocalisation - Export";

    std::string csvFile;  // the table's text
    char lineSeperator = '\n';
    char surround = '"';

    // Reads the packaged table into csvFile; false (and csvFile empty) when it is missing.
    bool LoadCsv();
    // Key to text for one language code. The first row of a key wins; a row too short for
    // the column gives nothing; no such column gives an empty map.
    std::unordered_map<std::string, std::string> GetDictionaryValues(std::string_view attributeId) const;
};
