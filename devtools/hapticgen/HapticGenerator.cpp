#include "devtools/hapticgen/HapticGenerator.h"

#include <fstream>
#include <utility>

#include "engine/io/Json.h"

namespace hapticgen {

namespace {

using Point = std::pair<float, float>;  // normalised time, value

// Straight segments through the points: each key's tangents are the slopes of the
// segments on either side (flat beyond the ends).
engine::Json polyline(const std::vector<Point>& points) {
    engine::Json keys = engine::Json::array();
    auto slope = [&](std::size_t a, std::size_t b) {
        return (points[b].second - points[a].second) / (points[b].first - points[a].first);
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = i > 0 ? slope(i - 1, i) : 0.0f;
        const float out = i + 1 < points.size() ? slope(i, i + 1) : 0.0f;
        keys.push_back({{"time", points[i].first}, {"value", points[i].second}, {"inTangent", in}, {"outTangent", out}});
    }
    return keys;
}

engine::Json profile(float duration, const std::vector<Point>& amplitude, const std::vector<Point>& frequency) {
    return {{"duration", duration}, {"amplitude", polyline(amplitude)}, {"frequency", polyline(frequency)}};
}

std::string record(bool useClips, float strength) {
    auto s = [strength](float v) { return v * strength; };
    engine::Json json;
    json["useOVRHaptics"] = useClips;
    json["tap"] = "Sounds/HoverTap";
    json["hardTap"] = "Sounds/SnapOnGrid";
    json["tapTap"] = "Sounds/Locked";
    json["fadeShort"] = "Sounds/OutOfGridPing";
    // A light tick.
    json["tapProfile"] = profile(0.03f, {{0, s(0.3f)}, {1, s(0.3f)}}, {{0, 0.5f}, {1, 0.5f}});
    // A firm knock that eases off.
    json["hardTapProfile"] = profile(0.08f, {{0, s(1.0f)}, {1, s(0.6f)}}, {{0, 0.9f}, {1, 0.7f}});
    // Two short taps with a gap.
    json["tapTapProfile"] = profile(0.16f,
                                    {{0, s(0.6f)}, {0.3f, s(0.6f)}, {0.32f, 0}, {0.6f, 0}, {0.62f, s(0.6f)},
                                     {0.92f, s(0.6f)}, {0.94f, 0}, {1, 0}},
                                    {{0, 0.6f}, {1, 0.6f}});
    // Strong at first, fading out.
    json["fadeShortProfile"] = profile(0.5f, {{0, s(1.0f)}, {0.5f, s(0.35f)}, {1, 0}}, {{0, 0.8f}, {1, 0.3f}});
    return json.dump(2) + "\n";
}

}  // namespace

std::vector<Record> records() {
    // PC controllers on the maker's SDK play the clips; the standalone headsets and the
    // other runtimes play the profiles, the standalone ones a little softer.
    return {{"HapticClipsAndroid", record(false, 0.8f)},
            {"HapticClipsPC", record(true, 1.0f)},
            {"HapticClipsOpenVr", record(false, 1.0f)}};
}

bool writeAll(const std::filesystem::path& resources, std::string& error) {
    const std::filesystem::path folder = resources / "Haptics";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const Record& r : records()) {
        const std::filesystem::path file = folder / (r.name + ".json");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << r.json;
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace hapticgen
