/*
 * Implements the grid operations on lists of cubes: ordering, connectivity, surface, rotation and
 * comparison of shapes. Comparisons depend on one normal form, in which a list is moved to the
 * origin and then sorted without duplicates, so equal shapes become equal vectors. The canonical
 * form takes the smallest such list over the cube's rotations, and the count of alike pieces
 * builds on it.
 */
#include "devtools/puzzlegen/Voxel.h"

#include <algorithm>
#include <set>

void normaliseOrder(VoxelList& voxels) {
    std::sort(voxels.begin(), voxels.end());
    voxels.erase(std::unique(voxels.begin(), voxels.end()), voxels.end());
}

void moveToOrigin(VoxelList& voxels) {
    // An empty list has no front() to start the minimum from.
    if (voxels.empty()) return;
    Voxel lo = voxels.front();
    for (const Voxel& v : voxels) {
        lo.x = std::min(lo.x, v.x);
        lo.y = std::min(lo.y, v.y);
        lo.z = std::min(lo.z, v.z);
    }
    for (Voxel& v : voxels) v = v - lo;
}

std::vector<VoxelList> connectedParts(const VoxelList& voxels) {
    // The set holds the voxels not yet assigned to a part. It also drops duplicates and makes
    // parts come out in the order of their smallest voxel.
    std::set<Voxel> left(voxels.begin(), voxels.end());
    std::vector<VoxelList> parts;
    while (!left.empty()) {
        VoxelList part;
        VoxelList stack{*left.begin()};
        left.erase(left.begin());
        while (!stack.empty()) {
            Voxel v = stack.back();
            stack.pop_back();
            part.push_back(v);
            for (const Voxel& d : kFaceDirections) {
                auto it = left.find(v + d);
                if (it != left.end()) {
                    // Removing a voxel as it is pushed, not when it is popped, keeps it from being
                    // stacked twice. The copy comes first because erase invalidates `it`.
                    stack.push_back(*it);
                    left.erase(it);
                }
            }
        }
        normaliseOrder(part);
        parts.push_back(std::move(part));
    }
    return parts;
}

// An empty list has no parts and counts as connected.
bool isFaceConnected(const VoxelList& voxels) { return connectedParts(voxels).size() <= 1; }

int openFaceCount(const VoxelList& voxels) {
    std::set<Voxel> all(voxels.begin(), voxels.end());
    int open = 0;
    // One cube gives 6 and two touching cubes give 10. Faces around an enclosed hollow count too.
    for (const Voxel& v : all)
        for (const Voxel& d : kFaceDirections)
            if (!all.count(v + d)) ++open;
    return open;
}

const std::array<std::array<int, 9>, 24>& cubeRotations() {
    static const std::array<std::array<int, 9>, 24> rotations = [] {
        auto mul = [](const std::array<int, 9>& a, const std::array<int, 9>& b) {
            std::array<int, 9> r{};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    for (int k = 0; k < 3; ++k) r[i * 3 + j] += a[i * 3 + k] * b[k * 3 + j];
            return r;
        };
        const std::array<int, 9> id{1, 0, 0, 0, 1, 0, 0, 0, 1};
        const std::array<int, 9> rx{1, 0, 0, 0, 0, -1, 0, 1, 0};
        const std::array<int, 9> ry{0, 0, 1, 0, 1, 0, -1, 0, 0};
        // The list grows while the loop walks it by index, since push_back may reallocate. It ends
        // once products bring nothing new, at exactly the 24 rotations copied below.
        std::vector<std::array<int, 9>> found{id};
        // Closure of the two quarter turns: every product stays a rotation of the cube.
        for (std::size_t i = 0; i < found.size(); ++i)
            for (const auto& g : {rx, ry}) {
                auto p = mul(found[i], g);
                if (std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
            }
        std::array<std::array<int, 9>, 24> out{};
        std::copy_n(found.begin(), 24, out.begin());
        return out;
    }();
    return rotations;
}

Voxel rotate(const std::array<int, 9>& m, const Voxel& v) {
    // Each matrix row gives one output coordinate: `ry` takes (1, 0, 0) to (0, 0, -1).
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

VoxelList canonicalForm(const VoxelList& voxels) {
    VoxelList best;
    for (const auto& m : cubeRotations()) {
        VoxelList r;
        r.reserve(voxels.size());
        for (const Voxel& v : voxels) r.push_back(rotate(m, v));
        moveToOrigin(r);
        normaliseOrder(r);
        // The lexicographically smallest list wins, whichever rotation the input came in.
        // Reflections are not tried, so a chiral shape and its mirror image get different forms.
        if (best.empty() || r < best) best = std::move(r);
    }
    return best;
}

int alikePairCount(const std::vector<VoxelList>& pieces) {
    std::vector<VoxelList> forms, mirrors;
    for (const VoxelList& p : pieces) {
        VoxelList mirror = p;
        // Negating one axis is enough, because any other reflection differs from this one by a
        // rotation that canonicalForm removes.
        for (Voxel& v : mirror) v.x = -v.x;
        forms.push_back(canonicalForm(p));
        mirrors.push_back(canonicalForm(mirror));
    }
    int pairs = 0;
    // The "or" counts a pair once even when both tests hold, as for symmetric pieces. Three
    // identical pieces make 3 pairs.
    for (std::size_t i = 0; i < forms.size(); ++i)
        for (std::size_t j = i + 1; j < forms.size(); ++j) pairs += forms[i] == forms[j] || mirrors[i] == forms[j];
    return pairs;
}

bool isPlanar(const VoxelList& voxels) {
    bool sameX = true, sameY = true, sameZ = true;
    for (const Voxel& v : voxels) {
        sameX = sameX && v.x == voxels.front().x;
        sameY = sameY && v.y == voxels.front().y;
        sameZ = sameZ && v.z == voxels.front().z;
    }
    return sameX || sameY || sameZ;
}

bool isStraight(const VoxelList& voxels) {
    int same = 0;
    bool sameX = true, sameY = true, sameZ = true;
    for (const Voxel& v : voxels) {
        sameX = sameX && v.x == voxels.front().x;
        sameY = sameY && v.y == voxels.front().y;
        sameZ = sameZ && v.z == voxels.front().z;
    }
    // Two constant axes leave one free to vary. A bar along x scores 2, a single cube 3 and a flat
    // L 1; an empty list scores 3 and passes.
    same = int(sameX) + int(sameY) + int(sameZ);
    return same >= 2;
}
