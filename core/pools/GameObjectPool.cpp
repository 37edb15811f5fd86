#include "core/pools/GameObjectPool.h"

#include "engine/render/MeshRenderer.h"

void GameObjectPool::SetTemplateReceiveShadows(bool receive) {
    // The new builder holds the old template by value because _prefab is overwritten next.
    // Repeated calls nest, and the latest setting runs last.
    engine::Template original = _prefab;
    _prefab = engine::Template(original.name(), [original, receive](engine::SceneObject& root) {
        original.build(root);
        for (engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>(true))
            r->setReceiveShadows(receive);
    });
}
