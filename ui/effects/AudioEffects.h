// Sounds of a control: the hover tap as the control becomes hovered, and the click tap
// when the button on the same object is clicked or the toggle there is clicked. They play
// through the world's sound effects; with none installed nothing sounds.
#pragma once

#include "ui/effects/Effect.h"

class AudioHoverEffect : public Effect {
public:
    void OnStateChange(InteractableState state) override;
};

class AudioClickEffect : public engine::Behaviour {
public:
    void PlayAudio();

protected:
    void onStarted() override;
};
