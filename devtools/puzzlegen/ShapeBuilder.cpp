/*
 * Turns a JSON description of a shape into a list of cells. `build` is the entry: it has
 * `buildRaw` make the cells, removes the cut-outs, adds the mirror image and brings the result to
 * its final order and position. `buildRaw` handles one shape type and its offset, and calls itself
 * or `build` for the parts of a union. Failures travel through the shared `error` text, which must
 * be empty at the start, since a union gives up as soon as it finds it set.
 */
#include "devtools/puzzlegen/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "devtools/puzzlegen/GlyphFont.h"

namespace {

using Json = nlohmann::ordered_json;

// Any other character is a cube, digits included.
bool filled(char c) { return c != '.' && c != ' '; }

// Rows drawn top to bottom become y from the top row down; columns are x.
void addRelief(VoxelList& out, const std::vector<std::string>& rows, int depth, int xOffset) {
    const int height = static_cast<int>(rows.size());
    // The thickest column sets the room in z, so the whole drawing is scanned before any cell is
    // placed.
    int maxThickness = depth;
    for (const auto& row : rows)
        for (char c : row)
            if (c >= '1' && c <= '9') maxThickness = std::max(maxThickness, c - '0');
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < static_cast<int>(rows[r].size()); ++col) {
            const char c = rows[r][col];
            if (!filled(c)) continue;
            // A digit from 1 to 9 is a thickness of its own; other marks use `depth`. With the
            // thickest at 5, a 2 starts at (5 - 2) / 2 = 1 and fills z 1 and 2.
            const int t = (c >= '1' && c <= '9') ? c - '0' : depth;
            const int z0 = (maxThickness - t) / 2;  // thinner parts sit in the middle
            for (int z = z0; z < z0 + t; ++z) out.push_back({xOffset + col, height - 1 - r, z});
        }
}

std::vector<std::string> rowsOf(const Json& j) {
    std::vector<std::string> rows;
    for (const auto& r : j) rows.push_back(r.get<std::string>());
    return rows;
}

}  // namespace

VoxelList ShapeBuilder::build(const Json& shape, std::string& error) {
    VoxelList v = buildRaw(shape, error);
    if (shape.contains("subtract"))
        for (const auto& part : shape["subtract"]) {
            // Cut-outs use the coordinates of the shape after its own offset, before the move to
            // the origin. They come before the mirroring, so a cut in one half shows in both.
            VoxelList cut = buildRaw(part, error);
            std::set<Voxel> gone(cut.begin(), cut.end());
            std::erase_if(v, [&](const Voxel& x) { return gone.count(x) > 0; });
        }
    if (shape.contains("mirrorX") && shape["mirrorX"].get<bool>()) {
        int maxX = 0;
        for (const Voxel& x : v) maxX = std::max(maxX, x.x);
        const std::size_t n = v.size();
        // The mirror plane lies just beyond the largest x, so no column is shared: with `maxX` 3,
        // x = 3 goes to 4 and x = 0 to 7. The count is taken beforehand because the list grows in
        // the loop.
        for (std::size_t i = 0; i < n; ++i) v.push_back({2 * maxX + 1 - v[i].x, v[i].y, v[i].z});
    }
    normaliseOrder(v);
    moveToOrigin(v);
    normaliseOrder(v);
    // Leaves a more exact reason from `buildRaw` in place.
    if (v.empty() && error.empty()) error = "shape has no cells";
    return v;
}

VoxelList ShapeBuilder::buildRaw(const Json& shape, std::string& error) {
    VoxelList out;
    // A missing type becomes the empty text and ends in the unknown type error.
    const std::string type = shape.value("type", "");
    Voxel offset{};
    if (shape.contains("offset"))
        offset = {shape["offset"][0].get<int>(), shape["offset"][1].get<int>(), shape["offset"][2].get<int>()};

    if (type == "box") {
        const auto& s = shape["size"];
        const int w = s[0], h = s[1], d = s[2];
        const bool hollow = shape.value("hollow", false);
        const bool frame = shape.value("frame", false);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                for (int z = 0; z < d; ++z) {
                    // Counts the axes on which the cell lies at an end: 1 on a face, 2 on an edge,
                    // 3 at a corner. In a 3 x 3 x 3 box, hollow drops the centre and leaves 26
                    // cells, frame leaves the 20 on edges and corners.
                    const int onSides = int(x == 0 || x == w - 1) + int(y == 0 || y == h - 1) + int(z == 0 || z == d - 1);
                    if (hollow && onSides == 0) continue;
                    if (frame && onSides < 2) continue;
                    out.push_back({x, y, z});
                }
    } else if (type == "layers") {
        // Layers bottom to top; in each, the first row is the far side (largest z).
        const auto& layers = shape["layers"];
        for (int y = 0; y < static_cast<int>(layers.size()); ++y) {
            auto rows = rowsOf(layers[y]);
            // Each layer uses its own row count, so the last row is at z = 0 even when layers
            // differ in depth.
            const int n = static_cast<int>(rows.size());
            for (int r = 0; r < n; ++r)
                for (int x = 0; x < static_cast<int>(rows[r].size()); ++x)
                    if (filled(rows[r][x])) out.push_back({x, y, n - 1 - r});
        }
    } else if (type == "relief") {
        addRelief(out, rowsOf(shape["rows"]), shape.value("depth", 1), 0);
    } else if (type == "lathe") {
        // Radii per layer, bottom to top, around a vertical axis through a centre cell.
        std::vector<double> radii, inner;
        for (const auto& r : shape["radii"]) radii.push_back(r.get<double>());
        if (shape.contains("inner"))
            for (const auto& r : shape["inner"]) inner.push_back(r.get<double>());
        double rMax = 0;
        for (double r : radii) rMax = std::max(rMax, r);
        // All layers share the largest radius, which keeps them on one axis at x = z = R.
        const int R = static_cast<int>(std::ceil(rMax));
        for (int y = 0; y < static_cast<int>(radii.size()); ++y)
            for (int x = -R; x <= R; ++x)
                for (int z = -R; z <= R; ++z) {
                    const double d = std::sqrt(double(x * x + z * z));
                    // The margin rounds the disc: radius 2 takes in the cell at (2, 1), distance
                    // 2.24, but not (2, 2), distance 2.83.
                    if (d > radii[y] + 0.35) continue;
                    // The same margin on the inside: outer 3 and inner 2 keep distances from 2.35
                    // to 3.35. A layer with inner 0, or beyond the end of the list, stays solid.
                    if (y < static_cast<int>(inner.size()) && inner[y] > 0 && d < inner[y] + 0.35) continue;
                    out.push_back({x + R, y, z + R});
                }
    } else if (type == "ellipsoid") {
        const auto& r = shape["radii"];
        const double a = r[0], b = r[1], c = r[2];
        const int A = static_cast<int>(std::ceil(a)), B = static_cast<int>(std::ceil(b)), C = static_cast<int>(std::ceil(c));
        const bool hollow = shape.value("hollow", false);
        for (int x = -A; x <= A; ++x)
            for (int y = -B; y <= B; ++y)
                for (int z = -C; z <= C; ++z) {
                    // a * a + a is close to (a + 0.5) squared, so the surface lies about half a
                    // cell outside the radius. With radius 2 along x, 2 gives 4 / 6 and is kept, 3
                    // gives 9 / 6 and is not.
                    const double q = (x * x) / (a * a + a) + (y * y) / (b * b + b) + (z * z) / (c * c + c);
                    if (q > 1.0) continue;
                    if (hollow) {
                        // The same test for radii one smaller; cells inside that ellipsoid are
                        // dropped. The floor of 0.5 prevents a division by zero at radius 1.
                        const double qi = (x * x) / std::max(0.5, (a - 1) * (a - 1) + a - 1) +
                                          (y * y) / std::max(0.5, (b - 1) * (b - 1) + b - 1) +
                                          (z * z) / std::max(0.5, (c - 1) * (c - 1) + c - 1);
                        if (qi <= 1.0) continue;
                    }
                    out.push_back({x + A, y + B, z + C});
                }
    } else if (type == "pyramid") {
        // Stepped: each layer two cells narrower than the one below.
        const int base = shape["base"];
        const int stepHeight = shape.value("stepHeight", 1);
        const bool hollow = shape.value("hollow", false);
        int y = 0;
        // The inset grows by one as the width shrinks by two, which keeps the steps centred: base
        // 5 gives widths 5, 3, 1 and base 4 gives 4, 2.
        for (int w = base, inset = 0; w > 0; w -= 2, ++inset)
            for (int s = 0; s < stepHeight; ++s, ++y)
                for (int x = 0; x < w; ++x)
                    for (int z = 0; z < w; ++z) {
                        // The top layer of each step stays filled: the next step stands on exactly
                        // these inner cells and would otherwise have nothing below it. With a step
                        // height of 1, every layer is such a top layer.
                        if (hollow && w > 2 && x > 0 && z > 0 && x < w - 1 && z < w - 1 && s < stepHeight - 1) continue;
                        out.push_back({inset + x, y, inset + z});
                    }
    } else if (type == "octahedron") {
        const int r = shape["radius"];
        for (int x = -r; x <= r; ++x)
            for (int y = -r; y <= r; ++y)
                for (int z = -r; z <= r; ++z)
                    if (std::abs(x) + std::abs(y) + std::abs(z) <= r) out.push_back({x + r, y + r, z + r});
    } else if (type == "torus") {
        const double major = shape["major"], minor = shape["minor"];
        const int R = static_cast<int>(std::ceil(major + minor));
        const int M = static_cast<int>(std::ceil(minor));
        for (int x = -R; x <= R; ++x)
            for (int z = -R; z <= R; ++z)
                for (int y = -M; y <= M; ++y) {
                    // Distance from the circle in the middle of the tube, measured in the x-z
                    // plane; together with y it gives the place in the tube's cross-section. With
                    // minor 1 the limit is 1.6, so one step sideways or up is kept, but both
                    // together, 2, are not.
                    const double ring = std::sqrt(double(x * x + z * z)) - major;
                    if (ring * ring + y * y <= minor * minor + minor * 0.6) out.push_back({x + R, y + M, z + R});
                }
    } else if (type == "text") {
        const std::string font = shape.value("font", "large");
        const int depth = shape.value("depth", 1);
        const int spacing = shape.value("spacing", 1);
        int x = 0;
        std::size_t tallest = 0;
        std::vector<std::vector<std::string>> glyphs;
        for (const auto& ch : GlyphFont::characters(shape["text"].get<std::string>())) {
            auto g = GlyphFont::glyph(font, ch);
            if (g.empty()) {
                error = "no glyph for '" + ch + "' in font " + font;
                return {};
            }
            // The tallest glyph must be known before the first is placed, hence the second loop.
            tallest = std::max(tallest, g.size());
            glyphs.push_back(std::move(g));
        }
        for (auto& g : glyphs) {
            // Shorter glyphs (the small kana) stand on the baseline.
            while (g.size() < tallest) g.insert(g.begin(), std::string(g.front().size(), '.'));
            addRelief(out, g, depth, x);
            // The first row's width counts for the whole glyph: after one 5 wide with spacing 1,
            // the next starts at x = 6.
            x += static_cast<int>(g.front().size()) + spacing;
        }
    } else if (type == "union") {
        for (const auto& part : shape["parts"]) {
            VoxelList p;
            if (part.contains("subtract")) {
                // A part with its own cut-outs: built whole, then put at its offset.
                p = build(part, error);
                // `build` ends by moving the part to the origin, which discards the offset, so it
                // is added again here.
                if (part.contains("offset"))
                    for (Voxel& v : p) v = v + Voxel{part["offset"][0], part["offset"][1], part["offset"][2]};
            } else {
                p = buildRaw(part, error);
            }
            if (!error.empty()) return {};
            out.insert(out.end(), p.begin(), p.end());
        }
    } else {
        error = "unknown shape type '" + type + "'";
        return {};
    }
    // Applies to a union as a whole, on top of its parts' offsets: a part at x = 2 in a union at x
    // = 3 ends at 5.
    for (Voxel& v : out) v = v + offset;
    return out;
}
