// The puzzle pack's loader: reads the pack's packaged stage set once into State.dlcOne
// (first stage fully unlocked, notes from its chords), which fills the pack's level menu
// through dlcOne's OnLoaded, then tells its own subscribers it is done. Nothing in the
// game starts it yet; whoever does runs LoadPack() on a routine host.
#pragma once

#include <string>
#include <string_view>

#include "core/loading/Loader.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "puzzle/StageSetParser.h"

class State;
class LevelViewVrui;

namespace Tessorin {

class DlcPuzzleService : public Loader {
public:
    DlcPuzzleService(State& state, std::string_view setAsset, LevelViewVrui* levelView);

    void PopulateVrui();
    // Reads the pack when it is not read yet; finishes loading in every case.
    engine::Routine LoadPack();

private:
    State& _state;
    std::string _setAsset;
    engine::Ref<LevelViewVrui> _levelViewVrui;
    StageSetParser _parser;
    engine::ConnectionSet _connections{this};
};

}  // namespace Tessorin
