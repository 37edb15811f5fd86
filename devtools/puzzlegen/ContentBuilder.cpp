#include "devtools/puzzlegen/ContentBuilder.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

#include "devtools/puzzlegen/ChordMaker.h"
#include "devtools/puzzlegen/Random.h"
#include "devtools/puzzlegen/ShapeBuilder.h"

namespace {

using Json = nlohmann::ordered_json;

Json merged(Json base, const Json& over) {
    if (over.is_object())
        for (auto it = over.begin(); it != over.end(); ++it) base[it.key()] = it.value();
    return base;
}

CutRules rulesFrom(const Json& j) {
    CutRules r;
    r.pieces = j.value("pieces", r.pieces);
    r.minSize = j.value("minSize", r.minSize);
    r.maxSize = j.value("maxSize", r.maxSize);
    r.attempts = j.value("attempts", r.attempts);
    r.maxOpenFaces = j.value("maxOpenFaces", r.maxOpenFaces);
    r.compactness = j.value("compactness", r.compactness);
    r.preferNonPlanar = j.value("preferNonPlanar", r.preferNonPlanar);
    r.avoidStraight = j.value("avoidStraight", r.avoidStraight);
    return r;
}

// Colours: the palette in a seeded order, each piece taking the least used colour that
// none of its neighbours has, so touching pieces never share a colour.
std::vector<std::string> colourPieces(const std::vector<VoxelList>& pieces, std::vector<std::string> palette,
                                      std::uint64_t seed) {
    SplitMix rng(seed);
    rng.shuffle(palette);
    std::map<Voxel, int> owner;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
        for (const Voxel& v : pieces[p]) owner[v] = p;
    std::vector<std::string> colours(pieces.size());
    std::map<std::string, int> used;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
        std::set<std::string> taken;
        for (const Voxel& v : pieces[p])
            for (const Voxel& d : kFaceDirections) {
                auto it = owner.find(v + d);
                if (it != owner.end() && it->second != p && !colours[it->second].empty()) taken.insert(colours[it->second]);
            }
        std::string best;
        for (const auto& c : palette)
            if (!taken.count(c) && (best.empty() || used[c] < used[best])) best = c;
        if (best.empty()) best = palette[p % palette.size()];
        colours[p] = best;
        ++used[best];
    }
    return colours;
}

// Pieces bottom first, so the spawn order and the rising chord follow the build-up. The
// difficulty is measured on this order, the one the puzzle file keeps.
void bottomFirst(std::vector<VoxelList>& pieces) {
    std::stable_sort(pieces.begin(), pieces.end(), [](const VoxelList& a, const VoxelList& b) {
        auto low = [](const VoxelList& p) {
            Voxel m = p.front();
            for (const Voxel& v : p) m = std::min(m, Voxel{v.y, v.x, v.z});
            return m;
        };
        return low(a) < low(b);
    });
}

// False, with a line in the report, when the folder cannot be made or the file not written.
bool writeText(const std::filesystem::path& path, const std::string& text, std::ostream& report) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        report << "cannot create " << path.parent_path().string() << ": " << ec.message() << "\n";
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        report << "cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace

std::string ContentBuilder::idFor(const std::string& file) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    SplitMix rng(seedFromText(0x7E55081Eull, file));
    std::string id;
    for (int i = 0; i < 16; ++i) id += alphabet[rng.below(36)];
    return id;
}

bool ContentBuilder::buildPuzzle(const Json& entry, const Json& rules, const Json& defaults, const Json& palettes,
                                 const std::string& key, int levelIndex, BuiltPuzzle& out, std::string& error) {
    out.file = entry.at("file").get<std::string>();
    VoxelList shape = ShapeBuilder::build(entry.at("shape"), error);
    if (!error.empty()) {
        error = out.file + ": " + error;
        return false;
    }
    const std::uint64_t seed = seedFromText(entry.value("seed", 1), out.file);
    CutRules cutRules = rulesFrom(rules);
    // Sizes not given follow from the cells per piece: half to one and a half times it.
    const double share = static_cast<double>(shape.size()) / std::max(1, cutRules.pieces);
    if (!rules.contains("minSize")) cutRules.minSize = std::max(2, static_cast<int>(share * 0.5));
    if (!rules.contains("maxSize")) cutRules.maxSize = std::max(cutRules.minSize + 1, static_cast<int>(share * 1.5 + 0.999));
    // "solutions": "few" (harder stages) or "many" (the first, forgiving ones): of the best
    // few cuts, the one the search finds hardest or easiest. The search counts nodes, not
    // time, so the choice is reproducible; a cut that runs out of nodes is never taken.
    const std::string goal = rules.value("solutions", std::string());
    std::vector<CutResult> choices;
    if (goal == "few" || goal == "many")
        choices = PieceCutter::candidates(shape, cutRules, seed, rules.value("choices", 4));
    if (choices.empty()) {
        out.cut = PieceCutter::cut(shape, cutRules, seed);
        bottomFirst(out.cut.pieces);
        out.measure = DifficultyMeasure::measure(shape, out.cut.pieces);
    } else {
        bool first = true;
        for (CutResult& c : choices) {
            bottomFirst(c.pieces);
            const PuzzleMeasure m = DifficultyMeasure::measure(shape, c.pieces);
            const bool better = (m.complete && !out.measure.complete) ||
                                (m.complete == out.measure.complete &&
                                 (goal == "few" ? m.nodes > out.measure.nodes : m.nodes < out.measure.nodes));
            if (first || better) {
                out.measure = m;
                out.cut = std::move(c);
                first = false;
            }
        }
    }
    if (!out.cut.problem.empty()) {
        std::string sizes;
        for (const auto& p : out.cut.pieces) sizes += " " + std::to_string(p.size());
        error = out.file + ": " + out.cut.problem + " (" + std::to_string(shape.size()) + " cells, sizes" + sizes +
                ", allowed " + std::to_string(cutRules.minSize) + "-" + std::to_string(cutRules.maxSize) + ")";
        return false;
    }
    PuzzleDocument& d = out.document;
    d.name = entry.value("name", out.file);
    d.id = entry.value("id", idFor(out.file));
    d.difficulty = entry.value("difficulty", std::string("easy"));
    d.created = entry.value("created", defaults.value("created", std::string("2024-05-01 10:00 AM")));
    d.author = entry.value("author", defaults.value("author", std::string("Tessorin")));
    d.grid = shape;
    // Play shows a puzzle as it is drawn; the angle turns it only where it is shown solved
    // (the puzzle song), so 0 keeps that view the same and letters unmirrored.
    d.angle = entry.value("angle", 0.0f);

    const std::string paletteName = entry.value("palette", defaults.value("palette", std::string("bright")));
    std::vector<std::string> palette;
    for (const auto& c : palettes.at(paletteName)) palette.push_back(c.get<std::string>());
    const auto colours = colourPieces(out.cut.pieces, palette, seed ^ 0xC0105ull);
    std::vector<std::string> materials;
    if (entry.contains("materials"))
        for (const auto& m : entry["materials"]) materials.push_back(m.get<std::string>());

    const LevelNotes notes = ChordMaker::notesFor(key, levelIndex, static_cast<int>(out.cut.pieces.size()));
    out.chord = notes.chord;
    out.menuNotes = notes.menuNotes;
    for (std::size_t p = 0; p < out.cut.pieces.size(); ++p) {
        GeneratedPiece piece;
        piece.segments = out.cut.pieces[p];
        piece.color = colours[p];
        if (!materials.empty()) piece.material = materials[p % materials.size()];
        piece.bevelled = entry.value("bevelled", defaults.value("bevelled", true));
        piece.note = notes.chord[p];
        d.pieces.push_back(std::move(piece));
    }
    return true;
}

const BuiltPuzzle* ContentBuilder::find(const std::string& file) const {
    for (const auto& p : _puzzles)
        if (p.file == file) return &p;
    return nullptr;
}

bool ContentBuilder::build(const std::string& only, std::ostream& report) {
    _puzzles.clear();
    _complete = only.empty();
    const Json& defaults = _catalogue.at("defaults");
    const Json& palettes = _catalogue.at("palettes");
    struct Job {
        const Json* entry;
        Json rules;
        std::string key;
        int levelIndex;
        BuiltPuzzle built;
        std::string error;
        bool ok = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> files;
    bool ok = true;
    auto add = [&](const Json& entry, Json rules, std::string key, int levelIndex) {
        const std::string file = entry.at("file").get<std::string>();
        if (!only.empty() && file.find(only) == std::string::npos) return;
        if (!files.insert(file).second) {
            report << file << ": named twice in the catalogue\n";
            ok = false;
            return;
        }
        jobs.push_back({&entry, std::move(rules), std::move(key), levelIndex, {}, {}, false});
    };
    const Json baseRules = defaults.value("rules", Json::object());
    for (const auto& set : _catalogue.at("sets"))
        for (const auto& stage : set.at("stages")) {
            const Json stageRules = merged(baseRules, stage.value("rules", Json::object()));
            const int levelCount = static_cast<int>(stage.at("levels").size());
            int levelIndex = 0;
            for (const auto& level : stage.at("levels")) {
                Json rules = stageRules;
                // Piece counts rise through a stage from "piecesFrom" to "piecesTo".
                if (rules.contains("piecesFrom") && rules.contains("piecesTo")) {
                    const int from = rules["piecesFrom"], to = rules["piecesTo"];
                    rules["pieces"] = from + (levelCount > 1 ? ((to - from) * levelIndex * 2 + (levelCount - 1)) / (2 * (levelCount - 1)) : 0);
                }
                add(level, merged(rules, level.value("rules", Json::object())), stage.value("key", std::string("C")),
                    levelIndex++);
            }
        }
    for (const auto& entry : _catalogue.at("builtins"))
        add(entry, merged(baseRules, entry.value("rules", Json::object())), entry.value("key", std::string("C")), 0);

    // Puzzles do not depend on each other, so they are cut and measured side by side; the
    // results keep the catalogue's order, so the output is the same with any thread count.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Job& j = jobs[i];
            j.ok = buildPuzzle(*j.entry, j.rules, defaults, palettes, j.key, j.levelIndex, j.built, j.error);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();

    for (Job& j : jobs) {
        if (!j.ok) {
            report << "FAILED " << j.error << "\n";
            ok = false;
            continue;
        }
        const BuiltPuzzle& built = j.built;
        std::string sizes;
        for (const auto& p : built.cut.pieces) sizes += (sizes.empty() ? "" : ",") + std::to_string(p.size());
        const PuzzleMeasure& m = built.measure;
        report << built.file << "  " << built.document.difficulty << "  cells " << built.document.grid.size()
               << "  parts " << connectedParts(built.document.grid).size() << "  pieces " << built.cut.pieces.size()
               << " [" << sizes << "]  solutions " << m.solutions
               << (m.solutions >= DifficultyMeasure::kSolutionCap ? "+" : "") << "  nodes " << m.nodes
               << (m.complete ? "" : "+") << "  D " << m.difficulty() << "\n";
        _puzzles.push_back(std::move(j.built));
    }
    return ok;
}

std::string ContentBuilder::generationReport() const {
    std::ostringstream t;
    t << std::fixed;
    t << "# Generation report\n\nWritten by `puzzlegen` with the puzzles; do not edit. D is log2 of the nodes of one\n"
         "fixed exact-cover search (the most constrained cell first, identical pieces never permuted,\n"
         "solutions counted up to "
      << DifficultyMeasure::kSolutionCap << "). Placements: the mean number of ways a piece fits the empty target.\n";
    auto row = [&](int number, const BuiltPuzzle& p) {
        const PuzzleMeasure& m = p.measure;
        std::size_t largest = 0;
        for (const auto& piece : p.cut.pieces) largest = std::max(largest, piece.size());
        double placements = 0;
        for (int n : m.placements) placements += n;
        placements /= std::max<std::size_t>(1, m.placements.size());
        t << "| " << number << " | " << p.document.name << " | " << p.document.grid.size() << " | " << p.cut.pieces.size()
          << " | " << largest << " | " << std::setprecision(0) << placements << " | " << m.solutions
          << (m.solutions >= DifficultyMeasure::kSolutionCap ? "+" : "") << " | " << m.nodes << (m.complete ? "" : "+")
          << " | " << std::setprecision(1) << m.difficulty() << " | " << p.document.difficulty << " |\n";
    };
    const char* header =
        "| level | puzzle | cells | pieces | largest piece | placements | solutions | search nodes | D | stated |\n"
        "|---|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& set : _catalogue.at("sets")) {
        t << "\n## " << set.at("name").get<std::string>() << " (" << set.at("file").get<std::string>() << ")\n";
        int stageNumber = 0;
        for (const auto& stage : set.at("stages")) {
            t << "\n### " << ++stageNumber << ". " << stage.at("name").get<std::string>() << ", opens at "
              << stage.at("unlock").get<int>() << " solved\n\n" << header;
            int levelNumber = 0;
            for (const auto& level : stage.at("levels"))
                if (const BuiltPuzzle* p = find(level.at("file").get<std::string>())) row(++levelNumber, *p);
        }
    }
    t << "\n## Built-in puzzles\n\n" << header;
    int number = 0;
    for (const auto& entry : _catalogue.at("builtins"))
        if (const BuiltPuzzle* p = find(entry.at("file").get<std::string>())) row(++number, *p);
    return t.str();
}

bool ContentBuilder::write(const std::filesystem::path& resources, std::ostream& report) const {
    for (const auto& p : _puzzles)
        if (!writeText(resources / "Puzzles" / (p.file + ".json"), p.document.toText(), report)) return false;
    if (!_complete) {
        report << "partial build: stage sets and chords left as they are\n";
        return true;
    }
    for (const auto& set : _catalogue.at("sets")) {
        Json doc = Json::object();
        Json meta = Json::object();
        meta["name"] = set.at("name");
        if (set.contains("localisationTag")) meta["localisationTag"] = set["localisationTag"];
        meta["chords"] = set.at("chords");
        meta["showDifficulty"] = set.value("showDifficulty", true);
        int levelCount = 0;
        for (const auto& stage : set.at("stages")) levelCount += static_cast<int>(stage.at("levels").size());
        if (set.contains("puzzleSong")) {
            // The song is named only once its clip is packaged; the game warns about a
            // song it cannot find. The moments are written either way.
            const std::string song = set["puzzleSong"].get<std::string>();
            bool packaged = false;
            std::error_code ec;
            for (const auto& f : std::filesystem::directory_iterator(resources / "PuzzleAudio", ec))
                packaged = packaged || f.path().stem() == song;
            if (packaged) meta["puzzleSong"] = song;
            // One moment per level, then the thank-you moments.
            Json stamps = Json::array();
            const double start = set.value("songStart", 4.0), step = set.value("songStep", 3.0);
            const int total = levelCount + set.value("thankYouStamps", 1);
            for (int i = 0; i < total; ++i) stamps.push_back(static_cast<double>(static_cast<int>((start + step * i) * 100 + 0.5)) / 100);
            meta["puzzleSongTimeStamps"] = stamps;
        }
        doc["meta"] = meta;
        Json stages = Json::array();
        Json chordStages = Json::array();
        int stageNumber = 0;
        for (const auto& stage : set.at("stages")) {
            ++stageNumber;
            Json s = Json::object();
            Json sm = Json::object();
            sm["name"] = stage.at("name");
            sm["minPuzzlesToUnlock"] = stage.at("unlock");
            if (stage.contains("localisationTag")) sm["localisationTag"] = stage["localisationTag"];
            s["meta"] = sm;
            Json levels = Json::array();
            Json chordLevels = Json::array();
            int levelNumber = 0;
            for (const auto& level : stage.at("levels")) {
                const std::string file = level.at("file").get<std::string>();
                levels.push_back(file);
                const BuiltPuzzle* built = find(file);
                if (!built) {
                    report << "missing built puzzle " << file << "\n";
                    return false;
                }
                Json cl = Json::object();
                cl["level"] = std::to_string(++levelNumber);
                cl["chord"] = built->chord;
                cl["menuNotes"] = built->menuNotes;
                chordLevels.push_back(cl);
            }
            s["levels"] = levels;
            stages.push_back(s);
            Json cs = Json::object();
            cs["stage"] = std::to_string(stageNumber);
            cs["levels"] = chordLevels;
            chordStages.push_back(cs);
        }
        doc["stages"] = stages;
        if (!writeText(resources / "StageSets" / (set.at("file").get<std::string>() + ".json"), doc.dump(2) + "\n",
                       report))
            return false;
        Json chords = Json::object();
        chords["stages"] = chordStages;
        // Compact, as the game's own chord writer writes it.
        if (!writeText(resources / "PuzzleAudio" / (set.at("chords").get<std::string>() + ".json"), chords.dump(),
                       report))
            return false;
    }
    if (!writeText(resources / "GenerationReport.md", generationReport(), report)) return false;
    report << "wrote " << _puzzles.size() << " puzzles\n";
    return true;
}
