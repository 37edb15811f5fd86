/*
 * Chooses a set-up by build type; each one shows or hides the coming-soon objects and writes a
 * prefixed version text to the labels. Null entries in the scene lists are skipped.
 */
#include "flows/platform/TagSetup.h"

#include "engine/core/SceneObject.h"
#include "engine/io/Device.h"
#include "menus/ReadableTip.h"

void TagSetup::Setup(const DataSet& data) {
    switch (data.buildType) {
        case BuildType::earlyAccess: SetupEarlyAccess(); break;
        case BuildType::demo: SetupDemo(); break;
        case BuildType::testing: SetupTest(); break;
        // Any build type without a case of its own is labelled as the full build.
        default: SetupFull(); break;
    }
}

void TagSetup::SetupTest() {
    ToggleComingSoon(true);
    SetVersionText("TestBuild v" + engine::Device::appVersion());
}

void TagSetup::SetupDemo() {
    ToggleComingSoon(true);
    SetVersionText("Demo v" + engine::Device::appVersion());
}

void TagSetup::SetupEarlyAccess() {
    ToggleComingSoon(true);
    SetVersionText("Early Access v" + engine::Device::appVersion());
}

void TagSetup::SetupFull() {
    ToggleComingSoon(false);
    SetVersionText("Alpha v" + engine::Device::appVersion());
    // Hidden for the full build only; the other set-ups leave these objects as the scene has them.
    for (const auto& o : background)
        if (engine::SceneObject* obj = o.get()) obj->setActive(false);
}

void TagSetup::ToggleComingSoon(bool visible) {
    for (const auto& o : comingSoonText)
        if (engine::SceneObject* obj = o.get()) obj->setActive(visible);
}

void TagSetup::SetVersionText(const std::string& text) {
    for (const auto& t : verionText)
        if (ReadableTip* tip = t.get()) tip->SetText(text);
}
