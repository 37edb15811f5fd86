#include "core/pools/GameObjectPool.h"

#include "engine/render/MeshRenderer.h"

bool GameObjectPool::HasObjectInPos(const engine::Vector3& pos, PoolSpace relativeTo) const {
    if (!_allowUsedLookup) return false;
    for (const engine::Ref<engine::SceneObject>& u : _used) {
        const engine::SceneObject* o = u.get();
        if (!o) continue;
        const engine::Vector3 p =
            relativeTo == PoolSpace::Self ? o->transform().localPosition() : o->transform().position();
        const engine::Vector3 d = p - pos;
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) return true;
    }
    return false;
}

void GameObjectPool::SetTemplateReceiveShadows(bool receive) {
    engine::Template original = _prefab;
    _prefab = engine::Template(original.name(), [original, receive](engine::SceneObject& root) {
        original.build(root);
        for (engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>(true))
            r->setReceiveShadows(receive);
    });
}
