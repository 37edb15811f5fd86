/*
 * Keeps the playback state, its counters and a flat list of bool parameters that is searched in
 * order and holds each name once.
 */
#include "engine/render/Animator.h"

namespace engine {

void Animator::play(std::string_view state) {
    _state.assign(state);
    _playing = true;
    ++_plays;
}

void Animator::stop() {
    _playing = false;
    // Counts calls, so stopping an animator that is already stopped adds one too.
    ++_stops;
}

void Animator::setBool(std::string_view name, bool value) {
    for (auto& [key, stored] : _bools)
        if (key == name) {
            stored = value;
            return;
        }
    _bools.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    for (const auto& [key, stored] : _bools)
        if (key == name) return stored;
    return false;
}

}  // namespace engine
