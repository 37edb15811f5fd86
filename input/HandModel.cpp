/*
 * Builds the hand's mesh and its bone objects from the same rest skeleton, so that the two fit
 * without any authored asset. Mesh turns the rest offsets into model-space positions, lays
 * capsules between them and gives each bone a bind pose. Build creates the bone objects with the
 * same offsets, then hands them and the mesh to a skinned renderer. The link between them is the
 * bone index, the BoneId less one: the vertex weights, the bind poses and the renderer's bone list
 * must all follow it.
 */
#include "input/HandModel.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Matrix.h"
#include "engine/render/Material.h"
#include "platform/backend/HandSkeleton.h"

namespace {

constexpr int kBones = static_cast<int>(BoneId::Count) - 1;  // every id but Invalid
constexpr int kSides = 8;
constexpr int kRings = 4;  // per capsule

// Hand_Start gives 0. Invalid would give -1, so it must be ruled out before the result is used as
// an index.
int BoneIndex(BoneId id) { return static_cast<int>(id) - 1; }

platform::Side SideOf(Hand hand) { return hand == Hand::right ? platform::Side::Right : platform::Side::Left; }

// The reverse of FromSdk in the headset data provider: the wrist is the one id whose number
// differs.
platform::SkeletonBoneId SdkId(BoneId id) {
    return id == BoneId::Hand_Start ? platform::SkeletonBoneId::WristRoot : static_cast<platform::SkeletonBoneId>(id);
}

// Rest positions of every bone in the model's space (the skeleton's rest, no rotations).
std::array<engine::Vector3, kBones> RestPositions(Hand hand) {
    const platform::HandSkeleton rest(SideOf(hand));
    std::array<engine::Vector3, kBones> at{};
    for (int i = 0; i < kBones; ++i) {
        const platform::BoneNode* node = rest.bone(SdkId(static_cast<BoneId>(i + 1)));
        engine::Vector3 p = node->localPosition();
        // Adding up the parents' offsets gives the model position because no rest bone is rotated;
        // with rotations each offset would first have to be turned by its parents.
        for (const platform::BoneNode* n = node->parent(); n; n = n->parent()) p += n->localPosition();
        at[static_cast<std::size_t>(i)] = p;
    }
    return at;
}

// Collects several capsules into one mesh. Vertices, normals and weights run in parallel, so an
// entry must be added to all three together.
struct Builder {
    std::vector<engine::Vector3> vertices, normals;
    std::vector<engine::BoneWeight> weights;
    std::vector<int> triangles;

    // A closed capsule from a to b on one bone: two full rings, a narrower ring and a pole
    // beyond each end for rounded caps.
    void capsule(engine::Vector3 a, engine::Vector3 b, float radius, int bone) {
        // The two ends must differ, since a zero-length axis cannot be normalised.
        const engine::Vector3 axis = glm::normalize(b - a);
        // A helper nearly parallel to the axis would make the cross product almost zero, so a
        // steep axis takes x in place of y.
        const engine::Vector3 helper = std::abs(axis.y) < 0.9f ? engine::Vector3(0, 1, 0) : engine::Vector3(1, 0, 0);
        // u, v and the axis form a right-handed frame; the triangle winding below depends on that
        // order.
        const engine::Vector3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
        // Triangle indices count from here, which lets a capsule follow those already in the
        // arrays.
        const int first = static_cast<int>(vertices.size());
        engine::BoneWeight w;
        w.boneIndex = {bone, 0, 0, 0};
        // Full weight on one bone keeps the capsule rigid; a joint bends where the rounded ends of
        // two capsules overlap.
        w.weight = {1, 0, 0, 0};
        auto add = [&](engine::Vector3 p, engine::Vector3 n) {
            vertices.push_back(p);
            normals.push_back(n);
            weights.push_back(w);
        };
        // Rings along the axis: (centre, how far out, how far along the axis the normal leans).
        const struct {
            engine::Vector3 centre;
            float out, lean;
        } rings[] = {{a - axis * (0.6f * radius), 0.8f, -0.6f}, {a, 1.f, 0.f}, {b, 1.f, 0.f},
                     {b + axis * (0.6f * radius), 0.8f, 0.6f}};
        // The outer rings lie 0.6 of the radius beyond an end and 0.8 out from the axis. As 0.36 +
        // 0.64 = 1, they sit on the sphere around that end, as do the poles at one full radius.
        for (const auto& ring : rings)
            for (int k = 0; k < kSides; ++k) {
                const float angle = 6.2831853f * static_cast<float>(k) / kSides;
                const engine::Vector3 n = u * std::cos(angle) + v * std::sin(angle);
                add(ring.centre + n * (radius * ring.out), glm::normalize(n * ring.out + axis * ring.lean));
            }
        add(a - axis * radius, -axis);
        add(b + axis * radius, axis);
        // The poles follow the 4 x 8 ring vertices, at offsets 32 and 33, so a capsule has 34
        // vertices.
        const int poleA = first + kRings * kSides, poleB = poleA + 1;
        // (b - a) x (c - a) points out: rings run anticlockwise about the axis.
        for (int k = 0; k < kSides; ++k) {
            // The last side joins back to the first (7 goes to 0), so the seam needs no doubled
            // vertices.
            const int k1 = (k + 1) % kSides;
            for (int r = 0; r + 1 < kRings; ++r) {
                const int a0 = first + r * kSides + k, a1 = first + r * kSides + k1;
                const int b0 = a0 + kSides, b1 = a1 + kSides;
                triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
            }
            const int lastRing = first + (kRings - 1) * kSides;
            // The cap at a faces back along the axis, so it takes its ring vertices in the
            // opposite order to the cap at b.
            triangles.insert(triangles.end(), {poleA, first + k1, first + k, poleB, lastRing + k, lastRing + k1});
        }
    }
};

}  // namespace

const char* HandModel::BoneName(BoneId id) {
    // Indexed by the BoneId value, so the names must stay in the order of the enum.
    static constexpr const char* kNames[] = {
        "Invalid",      "Hand_Start",    "Hand_Thumb0",    "Hand_Thumb1",    "Hand_Thumb2",   "Hand_Thumb3",
        "Hand_Index1",  "Hand_Index2",   "Hand_Index3",    "Hand_Middle1",   "Hand_Middle2",  "Hand_Middle3",
        "Hand_Ring1",   "Hand_Ring2",    "Hand_Ring3",     "Hand_Pinky0",    "Hand_Pinky1",   "Hand_Pinky2",
        "Hand_Pinky3",  "Hand_Thumb_Tip", "Hand_Index_Tip", "Hand_Middle_Tip", "Hand_Ring_Tip", "Hand_Pinky_Tip"};
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kNames) ? kNames[i] : "Invalid";
}

std::shared_ptr<engine::Mesh> HandModel::Mesh(Hand hand) {
    const auto rest = RestPositions(hand);
    auto at = [&](BoneId id) { return rest[static_cast<std::size_t>(BoneIndex(id))]; };
    Builder b;
    // Starts after the wrist, which has no parent to draw a segment from.
    for (int i = 1; i < kBones; ++i) {
        const auto id = static_cast<BoneId>(i + 1);
        const BoneId parent = BoneParent(id);
        // A finger's first segment lies in the palm and turns with the wrist.
        const bool palm = parent == BoneId::Hand_Start;
        // The comparison relies on the thumb joints coming before the other fingers in BoneId; the
        // thumb tip is listed among the tips and needs its own test.
        const bool thumb = id <= BoneId::Hand_Thumb3 || id == BoneId::Hand_Thumb_Tip;
        // The segment is weighted to the joint it starts from: turning Hand_Index2 swings the
        // piece that ends at Hand_Index3.
        b.capsule(at(parent), at(id), palm ? 0.011f : thumb ? 0.0095f : 0.0085f, BoneIndex(parent));
    }
    // Across the knuckles and the heel of the hand, so the palm reads as one.
    const int wrist = BoneIndex(BoneId::Hand_Start);
    b.capsule(at(BoneId::Hand_Index1), at(BoneId::Hand_Pinky1), 0.011f, wrist);
    b.capsule((at(BoneId::Hand_Index1) + at(BoneId::Hand_Start)) * 0.5f, (at(BoneId::Hand_Pinky1) + at(BoneId::Hand_Pinky0)) * 0.5f,
              0.013f, wrist);
    auto mesh = std::make_shared<engine::Mesh>(hand == Hand::right ? "HandRight" : "HandLeft");
    mesh->setVertices(b.vertices);
    mesh->setNormals(b.normals);
    mesh->setBoneWeights(b.weights);
    mesh->setTriangles(b.triangles);
    std::vector<engine::Matrix4x4> bindposes;
    // With an unrotated rest pose the inverse of a bone's placement is just the negated position.
    // In the rest pose bone and bind pose cancel out, and the vertices stay where Mesh put them.
    for (const engine::Vector3& p : rest) bindposes.push_back(glm::translate(engine::Matrix4x4(1.f), -p));
    mesh->setBindposes(std::move(bindposes));
    return mesh;
}

HandModel::Built HandModel::Build(engine::SceneObject& parent, Hand hand) {
    Built parts;
    parts.root = &parent.createChild("HandModel");
    std::array<engine::Transform*, kBones> bones{};
    const platform::HandSkeleton rest(SideOf(hand));
    std::vector<engine::Ref<engine::Transform>> skin;
    for (int i = 0; i < kBones; ++i) {
        const auto id = static_cast<BoneId>(i + 1);
        const BoneId up = BoneParent(id);
        // The parent's object is looked up in what the loop has already made, so a parent must
        // have a lower BoneId than its children.
        engine::SceneObject& holder = up == BoneId::Invalid ? *parts.root : bones[static_cast<std::size_t>(BoneIndex(up))]->object();
        engine::Transform& t = holder.createChild(BoneName(id)).transform();
        // The offset is relative to the skeleton's own parent node, so BoneParent must name that
        // same parent or the joint would miss its place in the mesh.
        t.setLocalPosition(rest.bone(SdkId(id))->localPosition());
        bones[static_cast<std::size_t>(i)] = &t;
        // Added in loop order, which is the order of the bind poses and of the indices in the
        // weights.
        skin.emplace_back(&t);
        parts.bones.push_back({id, LerpedTransform{&t}});
    }
    auto& renderer = parts.root->createChild("HandMesh").addComponent<engine::SkinnedMeshRenderer>();
    renderer.setSharedMesh(Mesh(hand));
    renderer.bones = std::move(skin);
    // Each model gets a material of its own, so changing the colour or alpha of one hand leaves
    // the other alone.
    auto material = std::make_shared<engine::Material>("Hand", "Hand");
    material->setColor("_HandColor", engine::Color{1, 1, 1, 1});
    material->setFloat("_Alpha", 0.6f);
    material->setFloat("_FresnelPower", 2.f);
    renderer.setSharedMaterial(material);
    parts.renderer = &renderer;
    return parts;
}
