// The platform set-up component, PlatformSpecificSetup.
// Adapts rendering to the headset when the scene starts: mobile lighting, the eye-texture
// scale (1.0 on Oculus headsets running above 100 Hz, else 1.1) and the quality level
// (0 on the newer standalone headsets, 1 elsewhere). Acts once, in its first frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light;
class SceneObject;
}  // namespace engine

class PlatformSpecificSetup : public engine::Behaviour {
public:
    // Scene wiring.
    engine::Ref<engine::Light> _mainLight;
    engine::Ref<engine::SceneObject> _desktopUi;
    engine::Ref<engine::SceneObject> _ovrManager;

    void SetupAndroid();
    void SetDefaultRenderScale();
    void SetupDesktop();

    // The scale for a headset: whether it is an Oculus one, and its display rate.
    static float RenderScaleFor(bool oculusHmd, float displayHz) { return oculusHmd && displayHz > 100.0f ? 1.0f : 1.1f; }

protected:
    void onStarted() override { SetupAndroid(); }
};
