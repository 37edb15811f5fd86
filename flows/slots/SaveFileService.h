// The three save slots behind confirmation pages: switching to a slot, starting a new
// one and deleting one, with the model of every slot's main progress kept current for
// the save-slot views. A scene component; its routine runs the fade-out, the reset and
// the intro of a fresh slot.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"

class State;
class SaveFileModel;
class Grid;
class PieceCollection;
class CameraFader;
class IntroService;
class WarningMenu;
class StaticPuzzleLoader;
class LevelViewVrui;
class ControllerAction;

class SaveFileService : public engine::Behaviour {
public:
    ~SaveFileService() override;

    // Set in the scene.
    std::vector<LevelViewVrui*> _levelViews;

    void Setup(State& state, Grid* grid, PieceCollection* pieceCollection, CameraFader* fader, IntroService* introService,
               WarningMenu* warningMenu, StaticPuzzleLoader* staticPuzzleLoader);
    void RegisterActions(const ControllerAction& action);

    void ShowLoadGameWarning(int index);
    void ShowNewGameWarning(int index);
    void ShowDeleteWarning(int index);
    void SwitchToSaveFile(int index);
    void DeleteSaveFile(int index);

    void ResetProgressAndVrui();
    engine::Routine ResetProgressAndRunIntro(int index);
    void SelectLastUnlocked();
    void LoadIfExists(int index);
    bool HasSaveForProfile(int index);
    void UnlockAll();

    static void TrackSwitchSave(int index);
    static void TrackCreateSave(int index);
    static void TrackDeleteSave(int deletedIndex, bool currentFile);

private:
    bool PuzzleOpenAndUnsolved() const;

    State* _state = nullptr;
    SaveFileModel* _saveFileModel = nullptr;
    engine::Ref<Grid> _grid;
    engine::Ref<PieceCollection> _pieceCollection;
    engine::Ref<CameraFader> _fader;
    engine::Ref<IntroService> _introService;
    engine::Ref<WarningMenu> _warningMenu;
    StaticPuzzleLoader* _staticPuzzleLoader = nullptr;
    bool _registered = false;
};
