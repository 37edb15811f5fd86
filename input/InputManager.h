// The per-hand input facade: every button and axis the game reads goes through here to
// the source of the runtime in use (the mock source in the desktop mock build). Each
// query picks the source afresh and enables it, so its frame steps run from then on.
// The first one set up is the world's shared InputManager::I (per run, in the world's context).
#pragma once

#include "core/framework/SetupableBehaviour.h"
#include "engine/core/Ref.h"
#include "input/InputSource.h"
#include "input/MockInput.h"
#include "input/OculusHandInput.h"

namespace engine {
class SceneObject;
}

namespace Tessorin {

class InputManager : public SetupableBehaviour {
public:
    // The world's shared facade; null before one is set up (or without a world).
    static InputManager* I();

    // Scene settings: one source per runtime.
    engine::Ref<OculusHandInput> _oculusHandInput;
    engine::Ref<InputSource> _steamVrInput;
    engine::Ref<InputSource> _picoInput;
    engine::Ref<MockInput> _mockInput;
    engine::Ref<InputSource> _openXrInput;
    engine::Ref<engine::SceneObject> _steamVrActionSetLoader;

    // Becomes the shared one (unless one is), switches the SteamVR loader off, picks the source.
    void Setup() override;
    // The source for this run and runtime; null when the scene gave none for it.
    InputSource* GetInput();

    bool MenuPressed(Hand hand) { return Ask(&InputSource::MenuPressed, hand); }
    bool MenuPressed();
    bool MenuDown(Hand hand) { return Ask(&InputSource::MenuDown, hand); }
    bool MenuDown();
    bool Gather(Hand hand) { return Ask(&InputSource::Gather, hand); }
    bool Trigger(Hand hand) { return Ask(&InputSource::Trigger, hand); }
    float TriggerAxis(Hand hand);
    bool TriggerDown(Hand hand) { return Ask(&InputSource::TriggerDown, hand); }
    bool TriggerUp(Hand hand) { return Ask(&InputSource::TriggerUp, hand); }
    bool Grip(Hand hand) { return Ask(&InputSource::Grip, hand); }
    float GripAxis(Hand hand);
    bool GripDown(Hand hand) { return Ask(&InputSource::GripDown, hand); }
    bool GripUp(Hand hand) { return Ask(&InputSource::GripUp, hand); }
    bool TwoHandGrip();
    engine::Vector2 RotatePieceAxis(Hand hand);
    bool SecondaryButton(Hand hand) { return Ask(&InputSource::SecondaryButton, hand); }
    bool SecondaryButtonDown(Hand hand) { return Ask(&InputSource::SecondaryButtonDown, hand); }
    bool Reposition(Hand hand) { return Ask(&InputSource::Reposition, hand); }

private:
    bool Ask(bool (InputSource::*query)(Hand), Hand hand) {
        InputSource* source = GetInput();
        return source && (source->*query)(hand);
    }

    engine::Ref<InputSource> _input;
};

}  // namespace Tessorin
