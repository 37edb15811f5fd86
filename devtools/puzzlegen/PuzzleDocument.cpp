/*
 * Writes a puzzle as JSON text by hand, which fixes the order of the fields and the line breaks.
 * `toText` builds the document from top to bottom; strings go through the JSON library for
 * escaping, and cell lists and the angle through small helpers that choose the layout.
 */
#include "devtools/puzzlegen/PuzzleDocument.h"

#include <nlohmann/json.hpp>

namespace {

// Returns the text with its quotes and escapes; the library throws on invalid UTF-8.
std::string quoted(const std::string& s) { return nlohmann::json(s).dump(); }

std::string coordinates(const VoxelList& cells, const std::string& indent) {
    std::string out = "[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Breaks the line before cells 0, 12, 24 and so on. `indent` is that of the cells; the
        // closing bracket stands two spaces further left.
        if (i % 12 == 0) out += "\n" + indent;
        const Voxel& v = cells[i];
        out += "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
        if (i + 1 < cells.size()) out += ",";
    }
    out += "\n" + indent.substr(0, indent.size() - 2) + "]";
    return out;
}

std::string number(float f) {
    // Whole angles are written without a fraction: 45 instead of the library's 45.0, while 22.5
    // stays 22.5.
    if (f == static_cast<float>(static_cast<int>(f))) return std::to_string(static_cast<int>(f));
    return nlohmann::json(f).dump();
}

}  // namespace

std::string PuzzleDocument::toText() const {
    std::string t = "{\n  \"meta\": {\n";
    t += "    \"name\": " + quoted(name) + ",\n";
    t += "    \"id\": " + quoted(id) + ",\n";
    t += "    \"difficulty\": " + quoted(difficulty) + ",\n";
    t += "    \"puzzleFormatVersion\": 1,\n";
    t += "    \"angle\": " + number(angle) + ",\n";
    t += "    \"created\": " + quoted(created) + ",\n";
    t += "    \"author\": " + quoted(author) + ",\n";
    t += "    \"miniatureType\": 1\n  },\n";
    t += "  \"grid\": " + coordinates(grid, "    ") + ",\n";
    t += "  \"pieces\": [";
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        const GeneratedPiece& piece = pieces[p];
        t += "\n    {\n      \"color\": " + quoted(piece.color) + ",\n";
        t += "      \"segments\": " + coordinates(piece.segments, "        ");
        // Optional fields bring their own leading comma, because the segments end without one.
        if (!piece.material.empty()) t += ",\n      \"material\": " + quoted(piece.material);
        if (piece.bevelled) t += ",\n      \"bevelled\": true";
        if (!piece.note.empty())
            t += ",\n      \"note\": {\"note\": " + quoted(piece.note) + ", \"playInMenu\": false}";
        t += "\n    }";
        if (p + 1 < pieces.size()) t += ",";
    }
    t += "\n  ]\n}\n";
    return t;
}
