// Plays notes on one of the three piano samplers. Constructing it publishes the three
// instruments for the whole run. Stand-in: holds them; playing comes with the audio code.
#pragma once

namespace engine {
class Sampler;
}

class SamplerWrapper {
public:
    SamplerWrapper(engine::Sampler* piano, engine::Sampler* pianoMuffled, engine::Sampler* pianoOutOfGrid) {
        _piano = piano;
        _pianoMuffled = pianoMuffled;
        _pianoOutOfGrid = pianoOutOfGrid;
    }

    static engine::Sampler* piano() { return _piano; }
    static engine::Sampler* pianoMuffled() { return _pianoMuffled; }
    static engine::Sampler* pianoOutOfGrid() { return _pianoOutOfGrid; }

private:
    static inline engine::Sampler* _piano = nullptr;
    static inline engine::Sampler* _pianoMuffled = nullptr;
    static inline engine::Sampler* _pianoOutOfGrid = nullptr;
};
