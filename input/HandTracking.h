// The shared hand-tracking facade: whether the headset reports tracked hands. The first
// one created in the scene is the shared one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HandTracking : public engine::Behaviour {
public:
    static HandTracking* I() { return _instance.get(); }

    // Hand tracking is the input in use and at least one hand is tracked.
    bool IsActive() const;

protected:
    void onCreated() override {
        if (!_instance) _instance = this;
    }

private:
    static engine::Ref<HandTracking> _instance;
};
