// What play calls of the piano samplers: one note by name ("F5", "C#4") with its options.
// Audio's SamplerWrapper implements it and the scene installs it; with none installed
// nothing sounds.
#pragma once

#include <string_view>

#include "engine/math/Types.h"

enum class Instrument : int { Piano = 0, PianoMuffled = 1, PianoOutOfGrid = 2 };

struct PlayNoteOptions {
    Instrument instrument = Instrument::Piano;
    bool spatial = false;
    engine::Vector3 position{0};
};

class INotePlayer {
public:
    virtual ~INotePlayer() = default;
    virtual void PlayNote(std::string_view key, const PlayNoteOptions& options) = 0;

    static INotePlayer* Current() { return _current; }
    static void Install(INotePlayer* player) { _current = player; }

private:
    static inline INotePlayer* _current = nullptr;
};
