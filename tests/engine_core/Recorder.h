// A behaviour that writes each callback it gets as "name:callback" into a shared journal,
// with optional hooks so a test can act from inside a callback.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder(Journal& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

    bool notePhysics = false;  // physics steps are many; journal them only when asked
    std::function<void(Recorder&)> onCreatedDo, onEnabledDo, onStartedDo, onFrameDo, onAfterFrameDo,
        onDisabledDo, onDestroyedDo, onPhysicsDo;


protected:
    void onCreated() override { note("created", onCreatedDo); }
    void onEnabled() override { note("enabled", onEnabledDo); }
    void onStarted() override { note("started", onStartedDo); }
    void onFrame() override { note("frame", onFrameDo); }
    void onAfterFrame() override { note("after", onAfterFrameDo); }
    void onDisabled() override { note("disabled", onDisabledDo); }
    void onDestroyed() override { note("destroyed", onDestroyedDo); }
    void onPhysicsStep() override {
        if (notePhysics) note("physics", onPhysicsDo);
    }

private:
    void note(const char* what, const std::function<void(Recorder&)>& hook) {
        _journal.push_back(_tag + ":" + what);
        if (hook) hook(*this);
    }
    Journal& _journal;
    std::string _tag;
};

}  // namespace test
