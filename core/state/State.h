// The one root of all game data: every model, made once at start-up and reachable as
// State::instance() in the world's context. It owns the models for the whole run; they are
// reset in place, never replaced. dataSet and the two campaign volumes are set by start-up.
#pragma once

#include <memory>

#include "core/models/ActiveLevel.h"
#include "core/models/AnchorModel.h"
#include "core/models/CalibrationModel.h"
#include "core/models/ColorThemeModel.h"
#include "core/models/CommunityLevelModel.h"
#include "core/models/CustomLevelModel.h"
#include "core/models/EditorModel.h"
#include "core/models/InputModel.h"
#include "core/models/PlayerVariables.h"
#include "core/models/PlaytestLevelsModel.h"
#include "core/models/SaveFileModel.h"
#include "core/models/SceneModel.h"
#include "core/models/SessionModel.h"
#include "core/models/SettingsModel.h"
#include "core/models/SpectatorCamModel.h"
#include "core/models/TutorialModel.h"
#include "core/models/UndoModel.h"
#include "core/models/UserModel.h"
#include "core/state/DataSet.h"
#include "core/state/GameState.h"
#include "core/puzzle/DlcStageSet.h"
#include "engine/core/World.h"

namespace Tessorin {
class StageSet;
}

class State {
public:
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    // The current world's State: the one start-up made (from right after it made it until
    // start-up goes away), or one a test put in the world's context; null when none.
    static State* instance() {
        engine::World* world = engine::World::currentOrNull();
        return world ? world->services().find<State>() : nullptr;
    }

    // The active level and its stage set are both there and the set holds the level.
    bool ActiveLevelInActiveStageSet() const;

    // Declaration order is construction order (the models' own constructors may subscribe).
    const DataSet* dataSet = nullptr;
    std::shared_ptr<Tessorin::StageSet> mainStageSet;
    std::shared_ptr<Tessorin::StageSet> volumeTwo;
    Tessorin::DlcStageSet dlcOne;
    GameState gameState;
    SaveFileModel saveFileModel;
    PlayerVariables playerVariables;
    ActiveLevel activeLevel;
    SettingsModel settings;
    InputModel input;
    CustomLevelModel customLevels;
    PlaytestLevelsModel playtestLevels;
    TutorialModel tutorialModel;
    CalibrationModel calibrationModel;
    SpectatorCamModel spectatorCam;
    ColorThemeModel colorThemeModel;
    EditorModel editorModel;
    UserModel userModel;
    Tessorin::UndoModel undoModel;
    CommunityLevelModel communityLevels;
    SceneModel sceneModel;
    SessionModel sessionModel;
    AnchorModel anchorModel;
};
