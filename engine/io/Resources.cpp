/*
 * Finds packaged files by relative path in an ordered list of root folders, kept for each world.
 * Requests pass through safeRelative before they are joined to a root, and the load functions go
 * through find, so both rules hold for them too. find stops at the first root with a match, while
 * list gathers the files of all roots into one sorted result. A missing file is an empty optional,
 * not an exception.
 */
#include "engine/io/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"

namespace engine {

namespace {

// resources/ beside the executable (an installed game), else beside the nearest folder
// above it that has one (a build tree stages one copy at its top for all its programs).
std::vector<std::filesystem::path> defaultRoots() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // Climbs from the executable's folder, not the working directory. The filesystem root is its
    // own parent, which ends the loop with no roots at all.
    for (std::filesystem::path dir = exe.parent_path();; dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "resources", ec)) return {dir / "resources"};
        if (dir == dir.parent_path()) return {};
    }
}

// The current world's roots.
struct Roots {
    std::vector<std::filesystem::path> list = defaultRoots();
};

std::vector<std::filesystem::path>& rootList() { return service<Roots>().list; }

// Relative, without "..": anything else stays outside the packaged tree.
std::optional<std::filesystem::path> safeRelative(std::string_view path) {
    std::filesystem::path p{std::string(path)};
    // Joining an absolute path to a root with '/' would replace the root, so it is refused here.
    if (p.is_absolute() || p.has_root_name()) return std::nullopt;
    std::filesystem::path clean;
    for (const auto& part : p) {
        // Refused wherever it stands, so even "a/../b" fails although it would stay inside.
        if (part == "..") return std::nullopt;
        if (part == "." || part.empty()) continue;
        clean /= part;
    }
    // May be empty, for "" or ".": list takes that as the root itself, find as nothing to look
    // for.
    return clean;
}

std::string withoutExtension(const std::filesystem::path& rel) {
    std::filesystem::path p = rel;
    p.replace_extension();
    return p.generic_string();
}

}  // namespace

const std::vector<std::filesystem::path>& Resources::roots() { return rootList(); }
void Resources::setRoots(std::vector<std::filesystem::path> roots) { rootList() = std::move(roots); }

std::optional<std::filesystem::path> Resources::find(std::string_view path) {
    const auto rel = safeRelative(path);
    if (!rel || rel->empty()) {
        if (!rel) log::warning("[Resources] Refusing a path outside the resources: " + std::string(path));
        return std::nullopt;
    }
    std::error_code ec;
    for (const auto& root : rootList()) {
        const std::filesystem::path exact = root / *rel;
        // Both ways of matching are tried in one root before the next, so "icon.png" in an earlier
        // root wins over a file named exactly "icon" in a later one.
        if (std::filesystem::is_regular_file(exact, ec)) return exact;
        // Named without extension: the first file (by name) whose stem matches.
        const std::filesystem::path folder = exact.parent_path();
        // The whole last part is compared, dots included: "icon.v2" finds "icon.v2.png", whose
        // stem is "icon.v2".
        const std::string stem = rel->filename().string();
        std::optional<std::filesystem::path> best;
        // With ec, a folder this root lacks gives an empty loop instead of an exception, and the
        // search goes on.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const auto& f = entry.path();
            if (f.stem().string() != stem || !f.has_extension()) continue;
            // Directory order is unspecified, so the smallest name is chosen: "icon.jpg" before
            // "icon.png".
            if (!best || f.filename() < best->filename()) best = f;
        }
        if (best) return best;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    const auto file = find(path);
    if (!file) return std::nullopt;
    return readWholeFile(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) {
    auto text = loadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::vector<Resources::Entry> Resources::list(std::string_view folder, bool recursive) {
    std::vector<Entry> out;
    const auto rel = safeRelative(folder);
    if (!rel) {
        log::warning("[Resources] Refusing a folder outside the resources: " + std::string(folder));
        return out;
    }
    std::map<std::string, Entry> found;  // by resource path; earlier roots win
    std::error_code ec;
    for (const auto& root : rootList()) {
        const std::filesystem::path dir = root / *rel;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        auto consider = [&](const std::filesystem::directory_entry& e) {
            if (!e.is_regular_file(ec)) return;
            const std::string name = e.path().filename().string();
            if (name.empty() || name.front() == '.') return;
            // Relative to the root, not to the listed folder, so entry.path is in the form find
            // takes. The extension is dropped, so "icon.jpg" and "icon.png" share one key and give
            // one entry.
            const std::filesystem::path relFile = std::filesystem::relative(e.path(), root, ec);
            Entry entry{e.path().stem().string(), withoutExtension(relFile), e.path()};
            found.try_emplace(entry.path, std::move(entry));
        };
        if (recursive) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) consider(e);
        } else {
            for (const auto& e : std::filesystem::directory_iterator(dir, ec)) consider(e);
        }
    }
    out.reserve(found.size());
    // The map hands its entries out in order of resource path, whatever order the directories were
    // read in.
    for (auto& [k, v] : found) out.push_back(std::move(v));
    return out;
}

}  // namespace engine
