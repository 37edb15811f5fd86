/*
 * Merges child meshes by material. The parent is detached and moved to the world origin with no
 * rotation and unit scale, so each child's local-to-world matrix also gives its placement relative
 * to the parent. With that pose held, the sources are grouped and then combined into new objects;
 * the parent's saved pose is put back before the result is attached to it.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/base/RandomUtils.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace {

// Parent and local pose of a transform, kept so that a temporary move can be undone.
struct SavedPose {
    engine::Transform* parent;
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;

    // The parent goes first, because the local values that follow are relative to it.
    void restore(engine::Transform& t) const {
        t.setParent(parent, false);
        t.setLocalPositionAndRotation(position, rotation);
        t.setLocalScale(scale);
    }
};

}  // namespace

engine::SceneObject* RandomUtils::CombineMeshes(engine::SceneObject* parent, bool hideOriginal) {
    if (!parent) {
        engine::log::error("[RandomUtils] CombineMeshes: no object selected");
        return nullptr;
    }
    engine::Transform& root = parent->transform();
    std::vector<engine::MeshFilter*> filters = parent->getComponentsInChildren<engine::MeshFilter>(true);

    const SavedPose saved{root.parent(), root.localPosition(), root.localRotation(), root.localScale()};
    root.setParent(nullptr, true);
    root.setPositionAndRotation(engine::Vector3(0), engine::Quaternion(1, 0, 0, 0));
    root.setLocalScale(engine::Vector3(1));

    // One group per material, in first-seen order.
    std::vector<std::pair<engine::MaterialPtr, std::vector<engine::CombineInstance>>> groups;
    for (engine::MeshFilter* filter : filters) {
        auto* renderer = filter->object().getComponent<engine::MeshRenderer>();
        const auto& materials = renderer ? renderer->sharedMaterials() : std::vector<engine::MaterialPtr>{};
        if (materials.empty()) continue;
        // This exit comes before any object is created, so putting the pose back is all the
        // undoing it needs.
        if (materials.size() > 1) {
            saved.restore(root);
            engine::log::error(
                "[RandomUtils] Objects with multiple materials on the same mesh are not supported. Create multiple "
                "meshes from this object's sub-meshes in an external 3D tool and assign separate materials to each.");
            return nullptr;
        }
        // Meshes using materials A, B, A give two groups: A with two instances and B with one.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == materials[0]; });
        if (group == groups.end()) {
            groups.push_back({materials[0], {}});
            // push_back may reallocate and invalidate group, so it is taken again from the new
            // end.
            group = groups.end() - 1;
        }
        // The matrix must be read while the parent sits at the origin; after the restore it would
        // include the parent's own pose.
        group->second.push_back({filter->sharedMesh().get(), 0, filter->object().transform().localToWorldMatrix()});
    }

    engine::World& world = parent->world();
    std::vector<engine::SceneObject*> made;
    for (auto& [material, instances] : groups) {
        auto mesh = std::make_shared<engine::Mesh>(material ? material->name : std::string());
        mesh->combine(instances, true, true);
        engine::SceneObject& object = world.createObject(material ? material->name : "CombinedMesh");
        object.addComponent<engine::MeshFilter>().setMesh(std::move(mesh));
        object.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
        made.push_back(&object);
    }

    engine::SceneObject* result;
    // One material needs no holder; with none, an empty object is still returned rather than null.
    if (made.size() == 1) {
        result = made.front();
    } else if (made.empty()) {
        result = &world.createObject("empty object");
    } else {
        result = &world.createObject("CombinedMeshes_" + parent->name());
        for (engine::SceneObject* o : made) o->transform().setParent(&result->transform(), true);
    }

    if (hideOriginal)
        for (engine::MeshFilter* filter : filters) filter->object().setActive(false);

    saved.restore(root);
    engine::Transform& t = result->transform();
    t.setParent(&root, true);
    t.setLocalPosition(engine::Vector3(0));
    t.setRotation(engine::Quaternion(1, 0, 0, 0));
    t.setLocalScale(engine::Vector3(1));
    return result;
}
