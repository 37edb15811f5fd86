/*
 * Plays the outline animation once or on a repeating timer, after copying any given size and
 * thickness to the cube, where they stay for later pings.
 */
#include "ui/EdgePing.h"

#include "engine/render/Animator.h"
#include "ui/shapes/CenteredAutoCube.h"

void EdgePing::Ping(const EdgePingParams* params) {
    if (params && _autoCube) {
        _autoCube->size = params->size;
        _autoCube->thickness = params->thickNess;
    }
    if (_animator) _animator->play("EdgePing");
}

void EdgePing::StartPingRepeated(float interval, const EdgePingParams* params) {
    if (params && _autoCube) {
        _autoCube->size = params->size;
        _autoCube->thickness = params->thickNess;
    }
    // Drops the earlier timer so that only one repeats; the first repeat comes a full interval
    // after the immediate ping.
    cancelInvokes();
    Ping();
    invokeRepeating([this] { Ping(); }, interval, interval);
}

namespace Tessorin {

void SceneEffects::onStarted() {
    engine::WorldInstance<SceneEffects>::claim(*this);
    if (edgePing) edgePing->startRoutine(edgePing->Setup());
}

}  // namespace Tessorin
