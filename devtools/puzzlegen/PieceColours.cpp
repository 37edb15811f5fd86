/*
 * Gives each piece a colour that stands apart from the pieces it touches. `assign` gets the
 * touching pairs from a map of cell to piece, then takes the pieces in index order and tests each
 * candidate with `distance`, which compares two colours in CIE Lab. A coloured piece is not
 * changed later, so each choice depends on the ones before it.
 */
#include "devtools/puzzlegen/PieceColours.h"

#include <array>
#include <cmath>
#include <set>

#include "devtools/puzzlegen/Random.h"

namespace {

std::array<double, 3> lab(const std::string& rrggbb) {
    auto channel = [&](int i) {
        // Two hex digits per channel; std::stoi throws when it can read none. 80 is 128 / 255 =
        // 0.502, about 0.216 in linear light.
        const double v = std::stoi(rrggbb.substr(static_cast<std::size_t>(i) * 2, 2), nullptr, 16) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double r = channel(0), g = channel(1), b = channel(2);
    // Linear sRGB to XYZ, relative to the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The linear branch avoids the cube root's steep start near black. Both branches give 6/29 at
    // 216/24389, so there is no jump between them.
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

}  // namespace

double PieceColours::distance(const std::string& a, const std::string& b) {
    const auto p = lab(a), q = lab(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]));
}

std::vector<std::pair<int, int>> PieceColours::touching(const std::vector<VoxelList>& pieces) {
    std::map<Voxel, int> owner;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
        for (const Voxel& v : pieces[p]) owner[v] = p;
    std::set<std::pair<int, int>> pairs;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p)
        for (const Voxel& v : pieces[p])
            for (const Voxel& d : kFaceDirections) {
                auto it = owner.find(v + d);
                // A shared face is met from both sides; with the lower index first, the set keeps
                // one pair.
                if (it != owner.end() && it->second != p) pairs.insert({std::min(p, it->second), std::max(p, it->second)});
            }
    return {pairs.begin(), pairs.end()};
}

std::vector<PieceLook> PieceColours::assign(const std::vector<VoxelList>& pieces, std::vector<std::string> palette,
                                            const std::vector<std::string>& materials,
                                            const std::map<std::string, std::string>& materialColours,
                                            std::uint64_t seed, std::string& error) {
    SplitMix rng(seed);
    // The palette's order settles ties between equally used colours below, so the seed affects
    // palette choices but not the turn of the materials.
    rng.shuffle(palette);
    std::vector<std::vector<int>> neighbours(pieces.size());
    for (const auto& [a, b] : touching(pieces)) {
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
    }
    std::vector<PieceLook> looks(pieces.size());
    std::map<std::string, int> used;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        auto keepsDistance = [&](const std::string& colour) {
            // Only lower indices have a look yet. A touching pair 2 and 5 is tested once, when 5
            // is coloured.
            for (int n : neighbours[p])
                if (static_cast<std::size_t>(n) < p && distance(colour, looks[n].color) < kMinDistance) return false;
            return true;
        };
        // The starting material moves on with the piece index: with three materials, piece 4 tries
        // 1, 2, 0.
        for (std::size_t k = 0; k < materials.size() && looks[p].color.empty(); ++k) {
            const std::string& m = materials[(p + k) % materials.size()];
            auto it = materialColours.find(m);
            if (it == materialColours.end()) {
                error = "no colour for material '" + m + "'";
                return {};
            }
            if (keepsDistance(it->second)) looks[p] = {it->second, m};
        }
        if (looks[p].color.empty()) {
            const std::string* best = nullptr;
            for (const auto& c : palette)
                if (keepsDistance(c) && (!best || used[c] < used[*best])) best = &c;
            if (!best) {
                error = "no palette colour differs enough from piece " + std::to_string(p) + "'s neighbours";
                return {};
            }
            looks[p].color = *best;
        }
        // Material colours count too, so a palette entry with the same text is no longer unused.
        ++used[looks[p].color];
    }
    return looks;
}
