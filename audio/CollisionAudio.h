// The knock of a piece against another piece: on each contact its CollisionListener
// reports, the piece's squared speed over a threshold (1.5 m²/s², or 20 when the other
// piece lies on the grid) plays the collision sound at the first contact point, at 0.3
// volume at the threshold rising to full at 40. Across all pieces of a run at most one
// knock sounds per 0.05 s of unscaled time, so a pile settling makes no burst. Knocks
// against the grid or the room (no piece on the other body) are silent. Allocates nothing.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {
class Collision;
}
namespace Tessorin {
class MotionValues;
}

class CollisionAudio : public engine::Behaviour {
public:
    // Squared speeds, m²/s².
    static constexpr float MinSqrVelForAudio = 1.5f;
    static constexpr float MinSqrVelForAudioOnGrid = 20.f;
    static constexpr float MaxSqrVelForMaxAudio = 40.f;
    static constexpr float TimeBetweenCollisionAudio = 0.05f;

    void CheckToPlayAudio(const engine::Collision& other);
    // Sounds the knock unless one of any piece sounded less than 0.05 s ago.
    void PlayCollision(const engine::Vector3& pos, float sqrSpeed, float threshold);
    // The knock's volume for a squared speed above its threshold.
    static float Volume(float sqrSpeed, float threshold);

protected:
    // Finds the piece's listener and motion values on its own object and hears the listener.
    void onStarted() override;

private:
    engine::Ref<Tessorin::MotionValues> _motionValues;
};
