/*
 * Parses the pack's stage set on the first load, stores it in the shared state and refills the
 * level menu whenever that state reports a load.
 */
#include "flows/packs/DlcPuzzleService.h"

#include "audio/ChordPopulator.h"
#include "core/state/State.h"
#include "menus/LevelViewVrui.h"

namespace Tessorin {

DlcPuzzleService::DlcPuzzleService(State& state, std::string_view setAsset, LevelViewVrui* levelView)
    : _state(state), _setAsset(setAsset), _levelViewVrui(levelView) {
    _connections += _state.dlcOne.OnLoaded.subscribe([this] { PopulateVrui(); });
}

void DlcPuzzleService::PopulateVrui() {
    if (LevelViewVrui* view = _levelViewVrui.get()) view->PopulateMenu(_state.dlcOne.set());
}

engine::Routine DlcPuzzleService::LoadPack() {
    // A repeated call skips the parsing and goes straight to FinishLoading.
    if (!_state.dlcOne.set()) {
        std::shared_ptr<StageSet> set = _parser.StageSetFromText(_setAsset);
        set->UnlockFirstStageFull();
        ChordPopulator chords;
        chords.PopulateNotes(set.get());
        // Handed over only once unlocked and given its notes, so listeners receive a finished set.
        _state.dlcOne.setSet(set);
        _state.dlcOne.setStatus(DlcStatus::Parsed);
    }
    FinishLoading();
    co_return;
}

}  // namespace Tessorin
