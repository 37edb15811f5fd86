// A cube cell on the integer grid and the small set algebra the generator needs.
// Plain values, ordered so that sets of them sort and compare without hashing.
#pragma once

#include <array>
#include <compare>
#include <vector>

struct Voxel {
    int x = 0, y = 0, z = 0;
    friend auto operator<=>(const Voxel&, const Voxel&) = default;
    Voxel operator+(const Voxel& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Voxel operator-(const Voxel& o) const { return {x - o.x, y - o.y, z - o.z}; }
};

// The six face directions; pieces and shapes are connected through faces only.
inline constexpr std::array<Voxel, 6> kFaceDirections{
    Voxel{1, 0, 0}, Voxel{-1, 0, 0}, Voxel{0, 1, 0}, Voxel{0, -1, 0}, Voxel{0, 0, 1}, Voxel{0, 0, -1}};

using VoxelList = std::vector<Voxel>;

// Sorts and removes duplicates.
void normaliseOrder(VoxelList& voxels);
// Moves the voxels so the smallest coordinate on each axis is 0; keeps the order.
void moveToOrigin(VoxelList& voxels);
// True when every voxel is reachable from the first through shared faces.
bool isFaceConnected(const VoxelList& voxels);
// The face-connected parts, each sorted.
std::vector<VoxelList> connectedParts(const VoxelList& voxels);
// Faces not shared with another voxel of the same list.
int openFaceCount(const VoxelList& voxels);
// The 24 proper rotations of the cube as integer matrices (row major).
const std::array<std::array<int, 9>, 24>& cubeRotations();
Voxel rotate(const std::array<int, 9>& m, const Voxel& v);
// A form of the voxel set that is equal for every rotated or moved copy of it.
VoxelList canonicalForm(const VoxelList& voxels);
// Pairs of pieces that are the same or mirror images of each other, up to rotation.
int alikePairCount(const std::vector<VoxelList>& pieces);
// True when all voxels lie in one axis-aligned plane.
bool isPlanar(const VoxelList& voxels);
// True when all voxels lie on one axis-aligned line.
bool isStraight(const VoxelList& voxels);
