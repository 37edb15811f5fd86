/*
 * Applies one of two rendering profiles to the scene's light, desktop UI and eye textures. The
 * mobile profile, run when the component starts, also picks a render scale and quality level from
 * the detected headset. Light and UI are optional, and a missing one is skipped.
 */
#include "flows/platform/PlatformSetup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Invariant.h"
#include "engine/render/Light.h"
#include "engine/render/QualitySettings.h"
#include "core/headset/VrUtils.h"
#include "platform/headset/HeadsetDisplay.h"
#include "platform/headset/HeadsetManager.h"
#include "platform/xr/XrDevices.h"

void PlatformSpecificSetup::SetupAndroid() {
    engine::log::info("[PlatformSpecificSetup] Setup lighting: Mobile");
    if (engine::Light* light = _mainLight.get()) {
        light->shadows = engine::LightShadows::Hard;
        light->shadowBias = 0.0f;
    }
    if (engine::SceneObject* ui = _desktopUi.get()) ui->setActive(false);
    SetDefaultRenderScale();
    // Headsets not listed here, including any added to HMD later, fall to level 1.
    switch (VrUtils::GetHmd()) {
        case HMD::quest2: case HMD::cambria: case HMD::quest3: case HMD::picoNeo: case HMD::picoNeo4:
            engine::QualitySettings::setLevel(0);
            engine::log::info("[PlatformSpecificSetup] _ovrManager.colorGamut: " +
                              platform::HeadsetManager::colorGamut());
            break;
        default:
            engine::QualitySettings::setLevel(1);
            break;
    }
}

void PlatformSpecificSetup::SetDefaultRenderScale() {
    // An Oculus headset at 120 Hz gets 1.0 and at 90 Hz 1.1. Exactly 100 Hz still gives 1.1, as
    // does another make at 120 Hz.
    const float scale = RenderScaleFor(VrUtils::IsOculusHmd(), platform::HeadsetDisplay::displayFrequency());
    platform::XrDevices::setEyeTextureResolutionScale(scale);
    engine::log::info("[PlatformSpecificSetup] Set renderscale to " + engine::invariant::formatFloat(scale));
}

// Uses a fixed scale whatever the display rate, and leaves the quality level as it is.
void PlatformSpecificSetup::SetupDesktop() {
    engine::log::info("[PlatformSpecificSetup] Setup lighting: Desktop");
    if (engine::Light* light = _mainLight.get()) {
        light->shadows = engine::LightShadows::Soft;
        light->shadowBias = 0.005f;
    }
    if (engine::SceneObject* ui = _desktopUi.get()) ui->setActive(true);
    platform::XrDevices::setEyeTextureResolutionScale(1.1f);
}
