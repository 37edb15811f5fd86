// A pool of whole scene objects made from a stored template. With `_allowUsedLookup` it
// records the taken ones, so a caller can ask whether one already lies at a position.
#pragma once

#include "core/pools/ObjectPool.h"

class GameObjectPool : public ObjectPool<engine::SceneObject> {
public:
    bool _allowUsedLookup = false;

    // Instances made from now on have shadows falling on their mesh renderers, or not.
    void SetTemplateReceiveShadows(bool receive);

protected:
    bool UsedLookup() const override { return _allowUsedLookup; }
};
