/*
 * Polls the snap service each frame to set where the frame's corners should go, and eases them
 * there; the snap event adds the sound and a faster easing.
 */
#include "play/PuzzleSnapView.h"

#include <algorithm>

#include "core/facades/ISoundEffects.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "interaction/AutoPlane.h"
#include "play/PuzzleSnapService.h"

void PuzzleSnapView::onStarted() {
    if (PuzzleSnapService* snap = puzzleSnapService.get())
        connections() += snap->OnSnapped.subscribe([this] { PlaySnapAudio(); });
    _easing = 10.0f;
}

void PuzzleSnapView::onFrame() {
    const engine::Clock& clock = world().clock();
    const float now = clock.unscaledTime();
    const PuzzleSnapService* snap = puzzleSnapService.get();
    if (snap && !snap->PuzzleCanBeSnapped()) _timeStampNotSnappable = now;
    // The stamp starts at infinity, which keeps the corners closed until a frame that cannot snap
    // has been seen. Last stamped at 12.0, they stay closed at 12.05 and spread at 12.15.
    _targetoffset = now - _timeStampNotSnappable > 0.1f ? offsetSnappable : 0.0f;
    if (AutoPlane* plane = autoPlane.get())
        plane->cornerOffset += (_targetoffset - plane->cornerOffset) * std::clamp(clock.deltaTime() * _easing, 0.0f, 1.0f);
}

void PuzzleSnapView::PlaySnapAudio() {
    if (ISoundEffects* sounds = ISoundEffects::Current()) {
        EffectOptions options;
        options.addPitchVariation = true;
        options.pitchRange = 0.05f;
        options.addPitchShift = true;
        options.pitchShift = -0.5f;
        options.spatialized = true;
        options.position = transform().position();
        options.volume = 0.55f;
        sounds->Play(AudioClipName::SnapOnGrid, options);
    }
    SetFastEasing();
    // Drops the timer of an earlier snap, which would otherwise end this one's fast easing too
    // soon.
    cancelInvokes();
    invoke([this] { SetSlowEasing(); }, 0.5f);
}
