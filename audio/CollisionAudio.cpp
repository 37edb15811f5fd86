/*
 * Turns contact reports into knock sounds. onStarted connects the listener to CheckToPlayAudio,
 * which drops contacts by the kind of body and by speed, and PlayCollision then applies a time
 * limit that the pieces share through a service of the world.
 */
#include "audio/CollisionAudio.h"

#include <algorithm>
#include <limits>

#include "audio/CollisionListener.h"
#include "core/facades/ISoundEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "input/MotionValues.h"
#include "play/PieceView.h"

namespace {
// The run's last knock of any piece, in unscaled time.
struct LastCollisionPlay {
    // Minus infinity lets the first knock pass the gap test whatever the clock reads.
    float time = -std::numeric_limits<float>::infinity();
};
}  // namespace

void CollisionAudio::onStarted() {
    _motionValues = object().getComponent<Tessorin::MotionValues>();
    if (CollisionListener* listener = object().getComponent<CollisionListener>())
        connections() += listener->OnBodyCollision.subscribe([this](const engine::Collision& c) { CheckToPlayAudio(c); });
}

void CollisionAudio::CheckToPlayAudio(const engine::Collision& other) {
    if (!other.rigidbody || other.contactCount == 0 || !_motionValues) return;
    const PieceView* otherPiece = other.rigidbody->object().getComponent<PieceView>();
    if (!otherPiece) return;
    const float threshold = otherPiece->onGrid() ? MinSqrVelForAudioOnGrid : MinSqrVelForAudio;
    const engine::Vector3 v = _motionValues->velocity();
    // Only this piece's own speed counts, so a resting piece struck by a moving one plays nothing
    // from here. Comparing squares spares a square root.
    const float sqrSpeed = glm::dot(v, v);
    if (sqrSpeed > threshold) PlayCollision(other.contacts[0].point, sqrSpeed, threshold);
}

void CollisionAudio::PlayCollision(const engine::Vector3& pos, float sqrSpeed, float threshold) {
    LastCollisionPlay& last = world().services().get<LastCollisionPlay>();
    const float now = world().clock().unscaledTime();
    if (!(now - last.time > TimeBetweenCollisionAudio)) return;
    if (ISoundEffects* effects = ISoundEffects::Current()) effects->PlayCollision(pos, Volume(sqrSpeed, threshold));
    // The time is stamped even when there is no sound effects service to play the knock.
    last.time = now;
}

float CollisionAudio::Volume(float sqrSpeed, float threshold) {
    // With a threshold of 1.5, a squared speed of 20.75 gives t = 19.25 / 38.5 = 0.5 and a volume
    // of 0.65.
    const float t = (sqrSpeed - threshold) / (MaxSqrVelForMaxAudio - threshold);
    return t < 0 ? 0.3f : 0.3f + 0.7f * std::min(t, 1.f);
}
