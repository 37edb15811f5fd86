// The version and build-type labels of the scene: "Alpha v", "Early Access v", "Demo v" or
// "TestBuild v" followed by the application version, and the coming-soon objects shown
// on every build but the full one. No code calls Setup; the scene may.
#pragma once

#include <string>
#include <vector>

#include "core/state/DataSet.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class ReadableTip;
namespace engine {
class SceneObject;
}

class TagSetup : public engine::Behaviour {
public:
    std::vector<engine::Ref<ReadableTip>> verionText;
    std::vector<engine::Ref<engine::SceneObject>> comingSoonText;
    std::vector<engine::Ref<engine::SceneObject>> background;

    void Setup(const DataSet& data);
    void SetupTest();
    void SetupDemo();
    void SetupEarlyAccess();
    void SetupFull();
    void ToggleComingSoon(bool visible);
    void SetVersionText(const std::string& text);
};
