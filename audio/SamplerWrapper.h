// Plays notes by name on the three piano samplers: the piano, the muffled piano (behind
// the mixer's low-pass) and the out-of-grid piano. Start-up makes one per run, hands it
// the three samplers of the scene and installs it as the note player. Notes are struck at
// full velocity and never released: the samplers end them. A name that is not a note is
// skipped with a log line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/facades/INotePlayer.h"
#include "engine/core/Ref.h"

namespace engine {
class Sampler;
}

class SamplerWrapper : public INotePlayer {
public:
    // A General MIDI soundfont calls the game's key k note k - 12.
    static constexpr int MidiOffset = -12;

    SamplerWrapper(engine::Sampler* piano, engine::Sampler* pianoMuffled, engine::Sampler* pianoOutOfGrid);

    // The muffled or out-of-grid piano for those instruments, the piano for any other value.
    engine::Sampler* GetSampler(Instrument instrument) const;
    void PlayNote(std::string_view key, const PlayNoteOptions& options) override;
    // Every name at once, on one instrument.
    void PlayChord(const std::vector<std::string>& chord, Instrument instrument);
    // Each name in turn, `delay` seconds of unscaled time apart, on the shared routine host.
    void PlayChordArpeggio(std::vector<std::string> chord, float delay, Instrument instrument);

    // One note on one sampler (none: silence), or the log line for a name that is not one.
    static void Strike(std::string_view key, engine::Sampler* sampler);

private:
    engine::Ref<engine::Sampler> _piano, _pianoMuffled, _pianoOutOfGrid;
};
