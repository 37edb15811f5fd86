/*
 * Routes each control query to one runtime's source, chosen again on every call, so a change in
 * the mock flag or in the reported runtime takes effect at the next query. A null source reads as
 * nothing held and zero axes.
 */
#include "input/InputManager.h"

#include "core/headset/VrUtils.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tessorin {

namespace {
struct SharedInputManager {
    engine::Ref<InputManager> instance;
};
}  // namespace

// Uses find, and tests the world, the slot and its content in turn, so a call made before any
// set-up gets null.
InputManager* InputManager::I() {
    engine::World* world = engine::World::currentOrNull();
    const SharedInputManager* shared = world ? world->services().find<SharedInputManager>() : nullptr;
    return shared ? shared->instance.get() : nullptr;
}

void InputManager::Setup() {
    SharedInputManager& shared = world().services().get<SharedInputManager>();
    // The first facade keeps the slot; a later one still answers when called directly.
    if (!shared.instance) shared.instance = this;
    if (engine::SceneObject* loader = _steamVrActionSetLoader.get()) loader->setActive(false);
    // Called for its side effect: the source is chosen and enabled before the base set-up runs.
    GetInput();
    SetupableBehaviour::Setup();
}

// The mock test comes first, so a mock run never asks for the runtime. A runtime matching none of
// the named ones falls through to the SteamVR source.
InputSource* InputManager::GetInput() {
    InputSource* source = nullptr;
    if (ScriptDefine::MockVR())
        source = _mockInput.get();
    else if (VrUtils::GetSDK() == SDK::oculus)
        source = _oculusHandInput.get();
    else if (VrUtils::GetSDK() == SDK::pico)
        source = _picoInput.get();
    else if (VrUtils::GetSDK() == SDK::openXr)
        source = _openXrInput.get();
    else
        source = _steamVrInput.get();
    _input = source;
    // A source such as OculusHandInput works out its edges in its frame step, so it has to be
    // enabled.
    if (source && !source->enabled()) source->setEnabled(true);
    return source;
}

bool InputManager::MenuPressed() {
    InputSource* s = GetInput();
    return s && s->MenuPressed();
}
bool InputManager::MenuDown() {
    InputSource* s = GetInput();
    return s && s->MenuDown();
}
float InputManager::TriggerAxis(Hand hand) {
    InputSource* s = GetInput();
    return s ? s->TriggerAxis(hand) : 0.0f;
}
float InputManager::GripAxis(Hand hand) {
    InputSource* s = GetInput();
    return s ? s->GripAxis(hand) : 0.0f;
}
bool InputManager::TwoHandGrip() {
    InputSource* s = GetInput();
    return s && s->TwoHandGrip();
}
engine::Vector2 InputManager::RotatePieceAxis(Hand hand) {
    InputSource* s = GetInput();
    return s ? s->RotatePieceAxis(hand) : engine::Vector2{0.0f};
}

}  // namespace Tessorin
