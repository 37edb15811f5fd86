// What play calls of the piano samplers: one note by name ("F5", "C#4") with its options.
// Audio's SamplerWrapper implements it and the scene installs it in the run's world; with
// none installed nothing sounds.
#pragma once

#include <string_view>

#include "engine/core/World.h"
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

    // The current world's; null when none is installed.
    static INotePlayer* Current() {
        engine::World* world = engine::World::currentOrNull();
        return world ? world->services().find<INotePlayer>() : nullptr;
    }
    // Binds `player` (not owned) in the world's context; null takes it away.
    static void Install(engine::World& world, INotePlayer* player) {
        if (player) world.services().bind<INotePlayer>(*player);
        else world.services().remove<INotePlayer>();
    }
};
