// Makes the ring round a hand (the SineCircle on its object) breathe: its ripples rise
// and fall on game time; with `haptics` set, the ring shows only while showSine is set.
#pragma once

#include "core/types/Hand.h"
#include "core/visuals/SineCircle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SineCircleOscilator : public engine::Behaviour {
public:
    bool haptics = false;
    bool showSine = true;
    float maxAmplitude = 0.002f;
    float oscilationSpeed = 2.f;
    float waveSpeed = 3.f;
    Hand hand = Hand::left;

protected:
    void onFrame() override;

private:
    engine::Ref<SineCircle> _sineCircle;
    float osc = 0.f;
};
