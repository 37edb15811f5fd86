/*
 * Plays named notes on one of three samplers chosen by instrument. Single notes and chords go
 * straight to Strike, while an arpeggio runs as a routine that calls Strike between waits, so
 * names are turned into keys in one place.
 */
#include "audio/SamplerWrapper.h"

#include "audio/AudioUtils.h"
#include "core/framework/StaticBehaviour.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

SamplerWrapper::SamplerWrapper(engine::Sampler* piano, engine::Sampler* pianoMuffled, engine::Sampler* pianoOutOfGrid)
    : _piano(piano), _pianoMuffled(pianoMuffled), _pianoOutOfGrid(pianoOutOfGrid) {}

engine::Sampler* SamplerWrapper::GetSampler(Instrument instrument) const {
    switch (instrument) {
        case Instrument::PianoMuffled: return _pianoMuffled.get();
        case Instrument::PianoOutOfGrid: return _pianoOutOfGrid.get();
        default: return _piano.get();
    }
}

// A name that gives no key is logged and dropped, so the rest of a chord still sounds. A null
// sampler is silent, which lets GetSampler's result be passed on unchecked.
void SamplerWrapper::Strike(std::string_view key, engine::Sampler* sampler) {
    const auto k = AudioUtils::KeyToInt(key);
    if (!k) {
        engine::log::warning("[SamplerWrapper] Not a note, skipped: \"" + std::string(key) + "\"");
        return;
    }
    if (sampler) sampler->noteOn(*k + MidiOffset, 1.f);
}

void SamplerWrapper::PlayNote(std::string_view key, const PlayNoteOptions& options) {
    Strike(key, GetSampler(options.instrument));
}

void SamplerWrapper::PlayChord(const std::vector<std::string>& chord, Instrument instrument) {
    // There is no wait between the strikes, so the notes start together.
    for (const std::string& key : chord) Strike(key, GetSampler(instrument));
}

namespace {
// Holds the sampler by handle, not the wrapper: a run that ends mid-arpeggio stops it.
engine::Routine arpeggio(engine::Ref<engine::Sampler> sampler, std::vector<std::string> chord, float delay) {
    for (const std::string& key : chord) {
        // Tested again after each wait, since the sampler can go away between two notes.
        if (!sampler) co_return;
        SamplerWrapper::Strike(key, sampler.get());
        co_await engine::wait_realtime(delay);
    }
}
}  // namespace

// The routine runs on the StaticBehaviour instance because the wrapper starts none itself; without
// that instance nothing plays. The chord is moved into the routine, which outlasts this call.
void SamplerWrapper::PlayChordArpeggio(std::vector<std::string> chord, float delay, Instrument instrument) {
    if (StaticBehaviour* host = StaticBehaviour::GetInstance())
        host->startRoutine(arpeggio(engine::Ref<engine::Sampler>(GetSampler(instrument)), std::move(chord), delay));
}
