#include "devtools/puzzlegen/ContentBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>

#include "devtools/puzzlegen/AlikePairs.h"
#include "devtools/puzzlegen/ChordMaker.h"
#include "devtools/puzzlegen/PieceColours.h"
#include "devtools/puzzlegen/Random.h"
#include "devtools/puzzlegen/ReportPictures.h"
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
    r.alikePairs = j.value("alikePairs", r.alikePairs);
    return r;
}

// The stated difficulty of a measured D: the last name whose lower bound D reaches.
std::string statedDifficulty(const Json& bounds, double d) {
    std::string name;
    for (auto it = bounds.begin(); it != bounds.end(); ++it)
        if (name.empty() || d >= it.value().get<double>()) name = it.key();
    return name;
}

// The built-ins are shown turned so that their +x side faces the player (the title and
// credits puzzles toward the menu, the intro ones ahead of the calibrated place), while
// shapes are drawn with their front toward -z: a quarter turn about the vertical carries
// that front to +x and keeps letters reading left to right, unmirrored.
void turnFrontToPlusX(PuzzleDocument& d) {
    int maxZ = 0;
    for (const Voxel& v : d.grid) maxZ = std::max(maxZ, v.z);
    auto turn = [maxZ](VoxelList& voxels) {
        for (Voxel& v : voxels) v = {maxZ - v.z, v.y, v.x};
    };
    turn(d.grid);
    for (GeneratedPiece& piece : d.pieces) turn(piece.segments);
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

std::map<std::string, std::string> ContentBuilder::materialColours(const Json& pieceMaterials) {
    std::map<std::string, std::string> colours;
    for (const auto& m : pieceMaterials.at("materials")) {
        std::string key = m.at("key").get<std::string>();
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        colours.emplace(key, m.at("fingerColor").get<std::string>());
    }
    return colours;
}

bool ContentBuilder::buildPuzzle(const Json& entry, const Json& rules, BuiltPuzzle& out, std::string& error) const {
    const Json& defaults = _catalogue.at("defaults");
    out.file = entry.at("file").get<std::string>();
    VoxelList shape = ShapeBuilder::build(entry.at("shape"), error);
    if (!error.empty()) {
        error = out.file + ": " + error;
        return false;
    }
    const std::uint64_t seed = seedFromText(entry.value("seed", 1), out.file);
    CutRules base = rulesFrom(rules);
    // "cellsPerPiece": the piece count follows from the target's size instead.
    if (rules.contains("cellsPerPiece"))
        base.pieces = std::max(2, static_cast<int>(std::lround(static_cast<double>(shape.size()) /
                                                               rules["cellsPerPiece"].get<double>())));
    // Sizes not given follow from the cells per piece: half to one and a half times it.
    auto rulesFor = [&](int pieces) {
        CutRules r = base;
        r.pieces = pieces;
        const double share = static_cast<double>(shape.size()) / std::max(1, pieces);
        if (!rules.contains("minSize")) r.minSize = std::max(2, static_cast<int>(share * 0.5));
        if (!rules.contains("maxSize")) r.maxSize = std::max(r.minSize + 1, static_cast<int>(share * 1.5 + 0.999));
        return r;
    };
    bool found = false;
    if (rules.contains("aim")) {
        // "aim": the D the level aims at. Of the best few cuts for "pieces" and for up to
        // "piecesSpread" more, the one whose D comes closest. The search stops at three
        // times the nodes aimed at, so a far harder cut costs little and is never taken;
        // more pieces only make it harder, so once every cut of a count is out of reach, or
        // one is within a quarter of the aim, larger counts are not tried. Nodes, not time,
        // so every machine chooses alike.
        const double target = rules["aim"].get<double>();
        const auto budget = std::max<std::uint64_t>(256, static_cast<std::uint64_t>(std::exp2(target + 1.5)));
        auto close = [&] { return found && std::abs(out.measure.difficulty() - target) <= 0.25; };
        // Once a cut is found, a later one wins only below the D it lies above the aim, so
        // its search stops there: a cut stopped so is out of reach like one past the budget.
        auto budgetNow = [&] {
            if (!found) return budget;
            const double reach = target + std::abs(out.measure.difficulty() - target);
            return std::min(budget, static_cast<std::uint64_t>(std::ceil(std::exp2(reach))));
        };
        // An expert or master level takes part of its difficulty from its pieces: it has at
        // least one pair of alike pieces.
        auto needsPair = [&](double d) {
            if (entry.contains("difficulty")) return false;
            const std::string stated = statedDifficulty(defaults.at("stated"), d);
            return stated == "expert" || stated == "master";
        };
        for (int n = base.pieces; n <= base.pieces + rules.value("piecesSpread", 0) && !close(); ++n) {
            const CutRules r = rulesFor(n);
            auto cuts = PieceCutter::candidates(shape, r, seedFromText(seed, std::to_string(n)), rules.value("choices", 4));
            bool inReach = cuts.empty();
            for (CutResult& c : cuts) {
                // The alike pairs the rules ask for, as far as the cut allows.
                if (r.alikePairs > 0) AlikePairs::make(c.pieces, r, r.alikePairs);
                bottomFirst(c.pieces);
                PuzzleMeasure m = DifficultyMeasure::measure(shape, c.pieces, budgetNow());
                if (!m.complete) continue;
                inReach = true;
                if (needsPair(m.difficulty()) && alikePairCount(c.pieces) == 0) {
                    if (!AlikePairs::make(c.pieces, r, 1)) continue;
                    bottomFirst(c.pieces);
                    m = DifficultyMeasure::measure(shape, c.pieces, budgetNow());
                    if (!m.complete) continue;
                }
                if (!found || std::abs(m.difficulty() - target) < std::abs(out.measure.difficulty() - target)) {
                    out.measure = std::move(m);
                    out.cut = std::move(c);
                    found = true;
                }
            }
            if (!inReach) break;
        }
    }
    if (!found) {
        out.cut = PieceCutter::cut(shape, rulesFor(base.pieces), seed);
        if (out.cut.problem.empty() && rules.contains("aim")) out.cut.problem = "no cut within the search's reach";
        bottomFirst(out.cut.pieces);
        out.measure = DifficultyMeasure::measure(shape, out.cut.pieces);
    }
    if (!out.cut.problem.empty()) {
        const CutRules r = rulesFor(base.pieces);
        std::string sizes;
        for (const auto& p : out.cut.pieces) sizes += " " + std::to_string(p.size());
        error = out.file + ": " + out.cut.problem + " (" + std::to_string(shape.size()) + " cells, sizes" + sizes +
                ", allowed " + std::to_string(r.minSize) + "-" + std::to_string(r.maxSize) + ")";
        return false;
    }
    PuzzleDocument& d = out.document;
    d.name = entry.value("name", out.file);
    d.id = entry.value("id", idFor(out.file));
    d.difficulty = entry.contains("difficulty") ? entry["difficulty"].get<std::string>()
                                                : statedDifficulty(defaults.at("stated"), out.measure.difficulty());
    d.created = entry.value("created", defaults.value("created", std::string("2024-05-01 10:00 AM")));
    d.author = entry.value("author", defaults.value("author", std::string("Tessorin")));
    d.grid = shape;
    // Play shows a puzzle as it is drawn; the angle turns it only where it is shown solved
    // (the puzzle song), so 0 keeps that view the same and letters unmirrored.
    d.angle = entry.value("angle", 0.0f);

    const std::string paletteName = entry.value("palette", defaults.value("palette", std::string("bright")));
    std::vector<std::string> palette;
    for (const auto& c : _catalogue.at("palettes").at(paletteName)) palette.push_back(c.get<std::string>());
    std::vector<std::string> materials;
    if (entry.contains("materials"))
        for (const auto& m : entry["materials"]) materials.push_back(m.get<std::string>());
    const auto looks = PieceColours::assign(out.cut.pieces, palette, materials, _materialColours, seed ^ 0xC0105ull, error);
    if (looks.empty()) {
        error = out.file + ": " + error;
        return false;
    }

    for (std::size_t p = 0; p < out.cut.pieces.size(); ++p) {
        GeneratedPiece piece;
        piece.segments = out.cut.pieces[p];
        piece.color = looks[p].color;
        piece.material = looks[p].material;
        piece.bevelled = entry.value("bevelled", defaults.value("bevelled", true));
        d.pieces.push_back(std::move(piece));
    }
    return true;
}

void ContentBuilder::setNotes(BuiltPuzzle& p, const std::string& key, int levelIndex) {
    const LevelNotes notes = ChordMaker::notesFor(key, levelIndex, static_cast<int>(p.document.pieces.size()));
    p.chord = notes.chord;
    p.menuNotes = notes.menuNotes;
    for (std::size_t i = 0; i < p.document.pieces.size(); ++i) p.document.pieces[i].note = notes.chord[i];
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
    struct Job {
        const Json* entry;
        Json rules;
        std::string key;
        std::size_t set, stage;  // the built-ins: past the last set
        BuiltPuzzle built;
        std::string error;
        bool ok = false;
    };
    std::vector<Job> jobs;
    std::set<std::string> files;
    bool ok = true;
    auto add = [&](const Json& entry, Json rules, std::string key, std::size_t set, std::size_t stage) {
        const std::string file = entry.at("file").get<std::string>();
        if (!only.empty() && file.find(only) == std::string::npos) return;
        if (!files.insert(file).second) {
            report << file << ": named twice in the catalogue\n";
            ok = false;
            return;
        }
        jobs.push_back({&entry, std::move(rules), std::move(key), set, stage, {}, {}, false});
    };
    const Json baseRules = defaults.value("rules", Json::object());
    const Json& sets = _catalogue.at("sets");
    for (std::size_t si = 0; si < sets.size(); ++si)
        for (std::size_t ti = 0; ti < sets[si].at("stages").size(); ++ti) {
            const Json& stage = sets[si]["stages"][ti];
            const Json stageRules = merged(baseRules, stage.value("rules", Json::object()));
            const int levelCount = static_cast<int>(stage.at("levels").size());
            int levelIndex = 0;
            for (const auto& level : stage.at("levels")) {
                Json rules = stageRules;
                // Piece counts rise through a stage from "piecesFrom" to "piecesTo", the D aimed
                // at from "aimFrom" to "aimTo".
                if (rules.contains("piecesFrom") && rules.contains("piecesTo")) {
                    const int from = rules["piecesFrom"], to = rules["piecesTo"];
                    rules["pieces"] = from + (levelCount > 1 ? ((to - from) * levelIndex * 2 + (levelCount - 1)) / (2 * (levelCount - 1)) : 0);
                }
                if (rules.contains("aimFrom") && rules.contains("aimTo")) {
                    const double from = rules["aimFrom"], to = rules["aimTo"];
                    rules["aim"] = from + (levelCount > 1 ? (to - from) * levelIndex / (levelCount - 1) : 0.0);
                }
                add(level, merged(rules, level.value("rules", Json::object())), stage.value("key", std::string("C")), si,
                    ti);
                ++levelIndex;
            }
        }
    for (const auto& entry : _catalogue.at("builtins"))
        add(entry, merged(baseRules, entry.value("rules", Json::object())), entry.value("key", std::string("C")),
            sets.size(), 0);
    if (only.empty())
        for (const std::string& file : ReportPictures::listed(_catalogue))
            if (!files.count(file)) {
                report << "pictures: " << file << " is no puzzle of the catalogue\n";
                ok = false;
            }

    // Puzzles do not depend on each other, so they are cut and measured side by side; the
    // results keep the catalogue's order, so the output is the same with any thread count.
    // The costliest first (the search's budget grows with the aim), so no long one is
    // left to run alone at the end.
    std::vector<std::size_t> byCost(jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) byCost[i] = i;
    auto cost = [&](std::size_t i) {
        const Json& r = jobs[i].rules;
        return r.contains("aim") ? std::exp2(r["aim"].get<double>()) * (1 + r.value("piecesSpread", 0)) : 0.0;
    };
    std::stable_sort(byCost.begin(), byCost.end(), [&](std::size_t a, std::size_t b) { return cost(a) > cost(b); });
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t k = next++; k < jobs.size(); k = next++) {
            Job& j = jobs[byCost[k]];
            j.ok = buildPuzzle(*j.entry, j.rules, j.built, j.error);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
    for (Job& j : jobs)
        if (j.ok && j.set == sets.size()) turnFrontToPlusX(j.built.document);

    // A stage is played from its easiest level up: its levels in the order of their D (the
    // catalogue's order among equals), and each takes the chord of its place.
    _order.assign(sets.size() + 1, {});
    for (std::size_t si = 0; si < sets.size(); ++si) _order[si].resize(sets[si].at("stages").size());
    _order.back().resize(1);
    std::map<std::string, Job*> byFile;
    for (Job& j : jobs) {
        if (!j.ok) continue;
        byFile[j.built.file] = &j;
        _order[j.set][j.stage].push_back(j.built.file);
    }
    for (std::size_t si = 0; si < _order.size(); ++si)
        for (auto& files : _order[si]) {
            if (si < sets.size())
                std::stable_sort(files.begin(), files.end(), [&](const std::string& a, const std::string& b) {
                    return byFile[a]->built.measure.nodes < byFile[b]->built.measure.nodes;
                });
            for (std::size_t i = 0; i < files.size(); ++i) {
                Job& j = *byFile[files[i]];
                setNotes(j.built, j.key, si < sets.size() ? static_cast<int>(i) : 0);
            }
        }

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
    const Json& sets = _catalogue.at("sets");
    for (std::size_t si = 0; si < sets.size(); ++si) {
        t << "\n## " << sets[si].at("name").get<std::string>() << " (" << sets[si].at("file").get<std::string>() << ")\n";
        for (std::size_t ti = 0; ti < sets[si].at("stages").size(); ++ti) {
            const Json& stage = sets[si]["stages"][ti];
            t << "\n### " << ti + 1 << ". " << stage.at("name").get<std::string>() << ", opens at "
              << stage.at("unlock").get<int>() << " solved\n\n" << header;
            int levelNumber = 0;
            for (const std::string& file : playOrder(si, ti))
                if (const BuiltPuzzle* p = find(file)) row(++levelNumber, *p);
        }
    }
    t << "\n## Built-in puzzles\n\n" << header;
    int number = 0;
    for (const std::string& file : playOrder(sets.size(), 0))
        if (const BuiltPuzzle* p = find(file)) row(++number, *p);
    const std::vector<std::string> pictured = ReportPictures::listed(_catalogue);
    if (pictured.empty()) return t.str();
    t << "\n## Pictures\n\nThe shapes redrawn to read as their names and the new ones, solved; drawn by `puzzlepictures`.\n\n"
         "| puzzle | front | three-quarter |\n|---|---|---|\n";
    for (const std::string& file : pictured) {
        const BuiltPuzzle* p = find(file);
        if (!p) continue;
        t << "| " << p->document.name;
        for (ReportPictures::View view : ReportPictures::kViews)
            t << " | ![" << p->document.name << ", " << ReportPictures::name(view) << "](" << ReportPictures::path(file, view)
              << ")";
        t << " |\n";
    }
    return t.str();
}

bool ContentBuilder::write(const std::filesystem::path& resources, std::ostream& report) const {
    for (const auto& p : _puzzles)
        if (!writeText(resources / "Puzzles" / (p.file + ".json"), p.document.toText(), report)) return false;
    if (!_complete) {
        report << "partial build: stage sets and chords left as they are\n";
        return true;
    }
    const Json& sets = _catalogue.at("sets");
    for (std::size_t setIndex = 0; setIndex < sets.size(); ++setIndex) {
        const Json& set = sets[setIndex];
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
            const auto& order = playOrder(setIndex, static_cast<std::size_t>(stageNumber - 1));
            if (order.size() != stage.at("levels").size()) {
                report << "a level of " << stage.at("name").get<std::string>() << " was not built\n";
                return false;
            }
            for (const std::string& file : order) {
                levels.push_back(file);
                const BuiltPuzzle* built = find(file);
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
