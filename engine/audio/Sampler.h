// A sampled instrument: one preset (bank, program) of the world's General MIDI sound font,
// played by note-on alone. A note ends by itself after noteLength seconds of audio (the
// preset's own release then fades it), and at most kMaxNotes sound at once, the oldest
// ending first; a key struck again restarts. The synthesizer and its sound font are made
// at the world's first note (or Audio::prepareSamplers); a missing font is logged once and
// every sampler stays silent. A world holds up to Audio::kMaxSamplers live samplers.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioMixerGroup;
class Audio;

class Sampler : public Component {
public:
    static constexpr int kMaxNotes = 64;
    static constexpr float kDefaultNoteLength = 4.f;

    // General MIDI bank and program (0 is the acoustic grand piano).
    void setPreset(int bank, int program);
    int bank() const { return _bank; }
    int program() const { return _program; }
    // Null sends to the mixer's master group.
    void setOutputGroup(const AudioMixerGroup* group);
    const AudioMixerGroup* outputGroup() const { return _group; }
    void setNoteLength(float seconds);
    float noteLength() const { return _noteLength; }

    // Strikes a MIDI key (0..127; 60 is middle C, 69 A at 440 Hz) with a velocity of 0..1.
    // False, playing nothing, for a key out of range, while not live, or without a sound font.
    bool noteOn(int key, float velocity);
    // Notes sounding now (struck and not yet ended).
    int soundingNotes() const;

protected:
    void engineEnabled() override;
    void engineDisabled() override;

private:
    void apply();

    const AudioMixerGroup* _group = nullptr;
    int _bank = 0, _program = 0;
    float _noteLength = kDefaultNoteLength;
    int _channel = -1;
    Audio* _audio = nullptr;
};

}  // namespace engine
