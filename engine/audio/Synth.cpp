/*
 * Wraps a FluidSynth instance. create() checks the font path, configures and builds the
 * synthesizer, then loads the font; the id from that load is kept because program() picks presets
 * by it. The note calls and render() then work on the same instance.
 */
#include "engine/audio/Synth.h"

#include <fluidsynth.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {

void logPanic(int, const char* message, void*) { log::error(std::string("[Sampler] FluidSynth: ") + message); }

// FluidSynth's log functions are process-wide: its chatter stays off the console, a panic
// reaches our log.
void quietFluid() {
    // Several synthesizers may be created in a process, but the log handlers are installed once,
    // even if two threads arrive together.
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, logPanic, nullptr);
        for (int level : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) fluid_set_log_function(level, nullptr, nullptr);
    });
}

}  // namespace

struct Synth::Impl {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    int font = -1;
};

Synth* Synth::create(const std::string& soundFontPath, int sampleRate, int channels) {
    quietFluid();
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    if (soundFontPath.empty() || !std::filesystem::is_regular_file(soundFontPath, ec)) {
        log::error("[Sampler] Sound font not found: " + soundFontPath);
        return nullptr;
    }
    auto* s = new Synth();
    s->_impl = new Impl();
    s->_channels = channels;
    Impl& i = *s->_impl;
    // Settings must be filled in before new_fluid_synth(), which sizes its buffers and voices from
    // them.
    i.settings = new_fluid_settings();
    fluid_settings_setnum(i.settings, "synth.sample-rate", sampleRate);
    fluid_settings_setint(i.settings, "synth.audio-channels", channels);
    // As many groups as stereo pairs, so that each MIDI channel gets a pair to itself instead of
    // sharing one.
    fluid_settings_setint(i.settings, "synth.audio-groups", channels);
    fluid_settings_setint(i.settings, "synth.reverb.active", 0);
    fluid_settings_setint(i.settings, "synth.chorus.active", 0);
    fluid_settings_setint(i.settings, "synth.polyphony", 256);
    fluid_settings_setnum(i.settings, "synth.gain", 0.5);
    i.synth = new_fluid_synth(i.settings);
    if (i.synth) i.font = fluid_synth_sfload(i.synth, soundFontPath.c_str(), 1);
    if (!i.synth || i.font == FLUID_FAILED) {
        log::error("[Sampler] Sound font could not be loaded: " + soundFontPath);
        // The destructor copes with a half-built object: a null synth is skipped and the settings
        // are still freed.
        delete s;
        return nullptr;
    }
    return s;
}

Synth::~Synth() {
    if (!_impl) return;
    // The synthesizer goes first because it uses the settings object until it is deleted.
    if (_impl->synth) delete_fluid_synth(_impl->synth);
    if (_impl->settings) delete_fluid_settings(_impl->settings);
    delete _impl;
}

void Synth::program(int channel, int bank, int program) {
    fluid_synth_program_select(_impl->synth, channel, _impl->font, bank, program);
}

void Synth::noteOn(int channel, int key, int velocity) { fluid_synth_noteon(_impl->synth, channel, key, velocity); }
void Synth::noteOff(int channel, int key) { fluid_synth_noteoff(_impl->synth, channel, key); }
// Notes move into their release phase and fade; they are not cut off.
void Synth::allNotesOff(int channel) { fluid_synth_all_notes_off(_impl->synth, channel); }

void Synth::render(int frames, float** out) {
    // No effect buffers are passed (0, nullptr). With 2 channels, out holds 4 buffers, and channel
    // 1 lands in out[2] and out[3].
    fluid_synth_process(_impl->synth, frames, 0, nullptr, 2 * _channels, out);
}

}  // namespace engine::detail
