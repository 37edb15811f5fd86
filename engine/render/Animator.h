// A model's animator, as far as the game drives one: it plays a named state and holds
// named bool parameters. Headless, nothing moves; it records what it was asked (the
// state playing, how many plays and stops), so tests and a later drawing back end read
// it back. Cheap: a parameter set allocates only the first time its name is seen.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Starts the state from its beginning, replacing the one playing.
    void play(std::string_view state);
    // Stops playback; the last state is still named by lastPlayedState().
    void stop();

    bool isPlaying() const { return _playing; }
    const std::string& lastPlayedState() const { return _state; }
    int playCount() const { return _plays; }
    int stopCount() const { return _stops; }

    void setBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool getBool(std::string_view name) const;

private:
    std::string _state;
    bool _playing = false;
    int _plays = 0;
    int _stops = 0;
    std::vector<std::pair<std::string, bool>> _bools;
};

}  // namespace engine
