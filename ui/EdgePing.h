// The outline ping that runs round a level tile or a stage tab: a centred wire cube whose
// size and thickness the caller's parameters set, animated by its animator's "EdgePing"
// state, once or every few seconds. SceneEffects holds the scene's pool of pings.
#pragma once

#include "core/pools/EdgePingPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "engine/math/Types.h"

class CenteredAutoCube;
namespace engine {
class Animator;
}

struct EdgePingParams {
    engine::Vector3 size{2.f, 2.f, 2.f};
    float thickNess = 25.f;
};

class EdgePing : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<CenteredAutoCube> _autoCube;

    // Applies the parameters when given, then plays the ping from its start.
    void Ping(const EdgePingParams* params = nullptr);
    // Pings now and every `interval` seconds; repeats keep the last parameters.
    void StartPingRepeated(float interval, const EdgePingParams* params = nullptr);
    void StopPingRepeating() { cancelInvokes(); }
};

namespace Tessorin {

// The scene's effects: the first one to start is the world's (I()); each fills its own
// pool of pings when it starts.
class SceneEffects : public engine::Behaviour {
public:
    static SceneEffects* I() { return engine::WorldInstance<SceneEffects>::get(); }
    engine::Ref<EdgePingPool> edgePing;

protected:
    void onStarted() override;
};

}  // namespace Tessorin
