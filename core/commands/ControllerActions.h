// The command classes: one per command type, each fixing its type and carrying its
// payload as plain fields, in the order the constructor takes them. Senders build one
// and pass it to Dispatcher::Dispatch; handlers read it after checking `type`.
// Levels are shared with their collections; spawn options, puzzle descriptions and
// editor steps are records of the play and editor code, carried by shared pointer.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/base/ColorThemeType.h"
#include "core/commands/ControllerAction.h"
#include "core/commands/PuzzleQueryOptions.h"
#include "core/models/EditMode.h"
#include "core/models/FreezeReason.h"
#include "core/models/SpectatorCam.h"
#include "core/state/Mode.h"
#include "core/types/AnchorPosition.h"
#include "core/types/Hand.h"
#include "core/types/Language.h"
#include "core/types/MenuAnchorData.h"
#include "core/types/VolumeTarget.h"
#include "engine/math/Types.h"

namespace Tessorin {
// Declared only, which is enough for a shared_ptr to be stored, copied and released; code that
// reads the object needs the full class.
class Level;
class EditorAction;
}  // namespace Tessorin
// These two live in the global namespace, unlike Level and EditorAction, so a declaration inside
// Tessorin would name a different class.
class LoadOptions;
class PuzzleDescription;

using LevelRef = std::shared_ptr<Tessorin::Level>;
using PosDir = std::pair<engine::Vector3, engine::Vector3>;  // position, direction

// The constructor takes position first, but data is declared first and so initialised first.
// Neither initialiser reads the other member, so the order has no effect.
class RegisterMenuAnchorAction : public ControllerAction {
public:
    RegisterMenuAnchorAction(AnchorPosition position, MenuAnchorData data) : ControllerAction(ControllerActionType::REGISTER_MENUANCHOR), data(std::move(data)), position(position) {}
    MenuAnchorData data;
    AnchorPosition position;
};

// Carries no wanted state, so a receiver has to know the current one; SetMenuAction names the
// state outright.
class ToggleMenuAction : public ControllerAction {
public:
    explicit ToggleMenuAction(AnchorPosition menuPosition) : ControllerAction(ControllerActionType::TOGGLE_MENU), menuPosition(menuPosition) {}
    AnchorPosition menuPosition;
};

// visible is the state asked for, not a change, so a repeated command asks for the same thing
// again.
class SetMenuAction : public ControllerAction {
public:
    SetMenuAction(AnchorPosition menuPosition, bool visible) : ControllerAction(ControllerActionType::SET_MENU), menuPosition(menuPosition), visible(visible) {}
    AnchorPosition menuPosition;
    bool visible;
};

// No position travels with it, unlike ToggleMenuAction; the receiver has to supply it.
class ToggleMenuAtCurrentPositionAction : public ControllerAction {
public:
    ToggleMenuAtCurrentPositionAction() : ControllerAction(ControllerActionType::TOGGLE_MENU_CURRENT_POS) {}
};

// The command shares ownership, so the level stays alive as long as the command or a copy of it
// does, even if its collection drops it.
class OpenLevelAction : public ControllerAction {
public:
    // explicit, here and on the other one-argument constructors, stops a bare payload from turning
    // into a command unnoticed.
    explicit OpenLevelAction(LevelRef level) : ControllerAction(ControllerActionType::OPEN_LEVEL), level(std::move(level)) {}
    LevelRef level;
};

// A sibling of OpenLevelAction, not a subclass: asking this command for OpenLevelAction through As
// throws, so a handler of both needs a case for each.
class OpenLevelWithOptionsAction : public ControllerAction {
public:
    OpenLevelWithOptionsAction(LevelRef level, std::shared_ptr<LoadOptions> options) : ControllerAction(ControllerActionType::OPEN_LEVEL_WITH_OPTIONS), level(std::move(level)), options(std::move(options)) {}
    LevelRef level;
    std::shared_ptr<LoadOptions> options;
};

// Several commands below also carry just a bool named enabled. The class and its type tell them
// apart, so As throws when a handler picks the wrong one instead of reading the wrong flag.
class SetFloorGridAction : public ControllerAction {
public:
    explicit SetFloorGridAction(bool enabled) : ControllerAction(ControllerActionType::SET_FLOOR_GRID), enabled(enabled) {}
    bool enabled;
};

class SetNightModeAction : public ControllerAction {
public:
    explicit SetNightModeAction(bool enabled) : ControllerAction(ControllerActionType::SET_NIGHT_MODE), enabled(enabled) {}
    bool enabled;
};

class SetColorThemeAction : public ControllerAction {
public:
    explicit SetColorThemeAction(ColorThemeType theme) : ControllerAction(ControllerActionType::SET_COLOR_THEME), theme(theme) {}
    ColorThemeType theme;
};

class SetSolvedSpawnAction : public ControllerAction {
public:
    explicit SetSolvedSpawnAction(bool enabled) : ControllerAction(ControllerActionType::SET_SOLVED_SPAWN), enabled(enabled) {}
    bool enabled;
};

class SetAdvancedControlsAction : public ControllerAction {
public:
    explicit SetAdvancedControlsAction(bool enabled) : ControllerAction(ControllerActionType::SET_ADVANCED_CONTROLS), enabled(enabled) {}
    bool enabled;
};

class SetEditorAccessAction : public ControllerAction {
public:
    explicit SetEditorAccessAction(bool enabled) : ControllerAction(ControllerActionType::SET_EDITOR_ACCESS), enabled(enabled) {}
    bool enabled;
};

// The flag follows the class name: true asks for the prompt to be hidden, the reverse of the
// visible flags elsewhere among these commands.
class HideRepositionPromptAction : public ControllerAction {
public:
    explicit HideRepositionPromptAction(bool hidden) : ControllerAction(ControllerActionType::HIDE_REPOSITION_PROMPT), hidden(hidden) {}
    bool hidden;
};

// Names no save file, unlike the save-file commands below, which carry an index.
class ClearProgressAction : public ControllerAction {
public:
    ClearProgressAction() : ControllerAction(ControllerActionType::CLEAR_PROGRESS) {}
};

class QuitAction : public ControllerAction {
public:
    QuitAction() : ControllerAction(ControllerActionType::QUIT) {}
};

// Neither this nor RecenterAction carries data, so only the class and type separate the two
// requests.
class RecalibrateAction : public ControllerAction {
public:
    RecalibrateAction() : ControllerAction(ControllerActionType::RECALIBRATE) {}
};

class RecenterAction : public ControllerAction {
public:
    RecenterAction() : ControllerAction(ControllerActionType::RECENTER) {}
};

// first is the position and second the direction. Both are plain vectors, so swapping them
// compiles without complaint.
class CalibrateOnAnchorAction : public ControllerAction {
public:
    explicit CalibrateOnAnchorAction(PosDir posDir) : ControllerAction(ControllerActionType::CALIBRATE_ON_ANCHOR), posDir(std::move(posDir)) {}
    PosDir posDir;
};

// The name is carried for stopping as well as starting, since the constructor always takes both.
class SetPuzzleSongAction : public ControllerAction {
public:
    SetPuzzleSongAction(bool playing, std::string stageSetName) : ControllerAction(ControllerActionType::SET_PUZZLE_SONG), playing(playing), stageSetName(std::move(stageSetName)) {}
    bool playing;
    std::string stageSetName;
};

// waitForPuzzleLoadToFinish is only a request passed along; building the command waits for
// nothing.
class SetGameModeAction : public ControllerAction {
public:
    SetGameModeAction(Mode mode, bool waitForPuzzleLoadToFinish) : ControllerAction(ControllerActionType::SET_GAME_MODE), mode(mode), waitForPuzzleLoadToFinish(waitForPuzzleLoadToFinish) {}
    Mode mode;
    bool waitForPuzzleLoadToFinish;
};

// Despite the name it is not tied to one volume: target says which one the value is meant for.
class SetMasterVolumeAction : public ControllerAction {
public:
    SetMasterVolumeAction(float value, VolumeTarget target) : ControllerAction(ControllerActionType::SET_MASTER_VOLUME), value(value), target(target) {}
    float value;
    VolumeTarget target;
};

// The value is stored unclamped, and contrast and saturation below do the same, so a receiver sees
// exactly what the sender passed, negatives and NaN included.
class SetBrightnessAction : public ControllerAction {
public:
    explicit SetBrightnessAction(float value) : ControllerAction(ControllerActionType::SET_BRIGHTNESS), value(value) {}
    float value;
};

class SetContrastAction : public ControllerAction {
public:
    explicit SetContrastAction(float value) : ControllerAction(ControllerActionType::SET_CONTRAST), value(value) {}
    float value;
};

class SetSaturationAction : public ControllerAction {
public:
    explicit SetSaturationAction(float value) : ControllerAction(ControllerActionType::SET_SATURATION), value(value) {}
    float value;
};

// Lacks the Action suffix of most classes here; use this exact name with As, and SET_MONOCHROME in
// the switch.
class SetMonochrome : public ControllerAction {
public:
    explicit SetMonochrome(bool enabled) : ControllerAction(ControllerActionType::SET_MONOCHROME), enabled(enabled) {}
    bool enabled;
};

class SetContinousMusicModeAction : public ControllerAction {
public:
    explicit SetContinousMusicModeAction(bool enabled) : ControllerAction(ControllerActionType::SET_CONTINOUS_MUSIC_MODE), enabled(enabled) {}
    bool enabled;
};

// The member type hides the one in ControllerAction. Through a ControllerAction reference, type is
// the command's type; through this class it is the SpectatorCam. Switch on the base reference
// first, then call As.
class SetSpectatorCamAction : public ControllerAction {
public:
    explicit SetSpectatorCamAction(SpectatorCam type) : ControllerAction(ControllerActionType::SET_SPECTATOR_CAM), type(type) {}
    SpectatorCam type;
};

class SetOrthoAction : public ControllerAction {
public:
    explicit SetOrthoAction(bool isOrtho) : ControllerAction(ControllerActionType::SET_ORTHO), isOrtho(isOrtho) {}
    bool isOrtho;
};

class SetUiVisibleAction : public ControllerAction {
public:
    explicit SetUiVisibleAction(bool visible) : ControllerAction(ControllerActionType::SET_UI_VISIBLE), visible(visible) {}
    bool visible;
};

class SetAvatarVisibleAction : public ControllerAction {
public:
    explicit SetAvatarVisibleAction(bool visible) : ControllerAction(ControllerActionType::SET_AVATAR_VISIBLE), visible(visible) {}
    bool visible;
};

// SetMrHandsVisibleAction further down has the same payload but another type, so a handler that
// should react to both needs a case for each.
class SetHandsVisibleAction : public ControllerAction {
public:
    explicit SetHandsVisibleAction(bool visible) : ControllerAction(ControllerActionType::SET_HANDS_VISIBLE), visible(visible) {}
    bool visible;
};

class SetFovAction : public ControllerAction {
public:
    explicit SetFovAction(SpectatorFieldOfView fov) : ControllerAction(ControllerActionType::SET_FOV), fov(fov) {}
    SpectatorFieldOfView fov;
};

// Roll, pitch and center each have their own command with one flag, so sending one says nothing
// about the other two.
class SetLockRollAction : public ControllerAction {
public:
    explicit SetLockRollAction(bool locked) : ControllerAction(ControllerActionType::SET_LOCK_ROLL), locked(locked) {}
    bool locked;
};

class SetLockPitchAction : public ControllerAction {
public:
    explicit SetLockPitchAction(bool locked) : ControllerAction(ControllerActionType::SET_LOCK_PITCH), locked(locked) {}
    bool locked;
};

class SetLockCenterAction : public ControllerAction {
public:
    explicit SetLockCenterAction(bool locked) : ControllerAction(ControllerActionType::SET_LOCK_CENTER), locked(locked) {}
    bool locked;
};

class SetSnapYawAction : public ControllerAction {
public:
    explicit SetSnapYawAction(bool snap) : ControllerAction(ControllerActionType::SET_SNAP_YAW), snap(snap) {}
    bool snap;
};

class SetOrbitPuzzleAction : public ControllerAction {
public:
    explicit SetOrbitPuzzleAction(bool orbit) : ControllerAction(ControllerActionType::SET_ORBIT_PUZZLE), orbit(orbit) {}
    bool orbit;
};

// The switch, create and delete commands differ only in class and type; each carries one index,
// stored as given, so a negative value arrives unchanged.
class SwitchToSaveFileAction : public ControllerAction {
public:
    explicit SwitchToSaveFileAction(int index) : ControllerAction(ControllerActionType::SWITCH_TO_SAVEFILE), index(index) {}
    int index;
};

class CreateSaveFileAction : public ControllerAction {
public:
    explicit CreateSaveFileAction(int index) : ControllerAction(ControllerActionType::CREATE_SAVEFILE), index(index) {}
    int index;
};

// Carries only the index: no confirmation travels with it, so a receiver cannot tell whether the
// player was asked.
class DeleteSaveFileAction : public ControllerAction {
public:
    explicit DeleteSaveFileAction(int index) : ControllerAction(ControllerActionType::DELETE_SAVEFILE), index(index) {}
    int index;
};

class SetMrHandsVisibleAction : public ControllerAction {
public:
    explicit SetMrHandsVisibleAction(bool visible) : ControllerAction(ControllerActionType::SET_MR_HANDS_VISIBLE), visible(visible) {}
    bool visible;
};

class SetMrAvatarVisibleAction : public ControllerAction {
public:
    explicit SetMrAvatarVisibleAction(bool visible) : ControllerAction(ControllerActionType::SET_MR_AVATAR_VISIBLE), visible(visible) {}
    bool visible;
};

class SetRealityMixerMovingCam : public ControllerAction {
public:
    explicit SetRealityMixerMovingCam(bool enabled) : ControllerAction(ControllerActionType::SET_REALITYMIXER_MOVING_CAM), enabled(enabled) {}
    bool enabled;
};

class SetHandSmoothingAction : public ControllerAction {
public:
    explicit SetHandSmoothingAction(bool enabled) : ControllerAction(ControllerActionType::SET_HAND_SMOOTHING), enabled(enabled) {}
    bool enabled;
};

// Its type is the shorter SET_HIDE_HANDS, not to be mixed up with the SET_HANDS_VISIBLE of
// SetHandsVisibleAction.
class SetHideHandsWhenTrackingLostAction : public ControllerAction {
public:
    explicit SetHideHandsWhenTrackingLostAction(bool enabled) : ControllerAction(ControllerActionType::SET_HIDE_HANDS), enabled(enabled) {}
    bool enabled;
};

// Whole numbers only: a fractional argument is truncated on the way in, so 89.9f is stored as 89.
class SetRefreshRateAction : public ControllerAction {
public:
    explicit SetRefreshRateAction(int hz) : ControllerAction(ControllerActionType::SET_REFRESH_RATE), hz(hz) {}
    int hz;
};

class SetPassthroughAction : public ControllerAction {
public:
    explicit SetPassthroughAction(bool enabled) : ControllerAction(ControllerActionType::SET_PASSTHROUGH), enabled(enabled) {}
    bool enabled;
};

class SetReprojectControllersAction : public ControllerAction {
public:
    explicit SetReprojectControllersAction(bool enabled) : ControllerAction(ControllerActionType::SET_REPROJECT_CONTROLLERS), enabled(enabled) {}
    bool enabled;
};

class SetUseVirtualHandsAction : public ControllerAction {
public:
    explicit SetUseVirtualHandsAction(bool enabled) : ControllerAction(ControllerActionType::SET_USE_VIRTUAL_HANDS), enabled(enabled) {}
    bool enabled;
};

class SetHandStyleAction : public ControllerAction {
public:
    explicit SetHandStyleAction(int index) : ControllerAction(ControllerActionType::SET_HAND_STYLE), index(index) {}
    int index;
};

class SetPassthroughBrightnessAction : public ControllerAction {
public:
    explicit SetPassthroughBrightnessAction(float value) : ControllerAction(ControllerActionType::SET_PASSTHROUGH_BRIGHTNESS), value(value) {}
    float value;
};

// EditMode is not the Mode of SetGameModeAction; both fields are called mode, and the class
// decides which kind is read.
class SetEditorModeAction : public ControllerAction {
public:
    explicit SetEditorModeAction(EditMode mode) : ControllerAction(ControllerActionType::SET_EDITOR_MODE), mode(mode) {}
    EditMode mode;
};

class SetEditorHandednessAction : public ControllerAction {
public:
    explicit SetEditorHandednessAction(Hand hand) : ControllerAction(ControllerActionType::SET_EDITOR_HANDEDNESS), hand(hand) {}
    Hand hand;
};

// reason travels with both freezing and unfreezing, so a receiver can match a release to the
// freeze it ends.
class SetEditorFreezeAction : public ControllerAction {
public:
    SetEditorFreezeAction(bool freeze, FreezeReason reason) : ControllerAction(ControllerActionType::SET_EDITOR_FREEZE), freeze(freeze), reason(reason) {}
    bool freeze;
    FreezeReason reason;
};

class SetUnsavedChangesAction : public ControllerAction {
public:
    explicit SetUnsavedChangesAction(bool hasUnsavedChanges) : ControllerAction(ControllerActionType::SET_EDITOR_UNSAVEDCHANGES), hasUnsavedChanges(hasUnsavedChanges) {}
    bool hasUnsavedChanges;
};

// The description is shared, not copied: changes the sender makes after dispatch are visible to a
// handler that kept the command.
class SavePuzzleAction : public ControllerAction {
public:
    explicit SavePuzzleAction(std::shared_ptr<PuzzleDescription> description) : ControllerAction(ControllerActionType::SAVE_PUZZLE), description(std::move(description)) {}
    std::shared_ptr<PuzzleDescription> description;
};

// Holding the level keeps the object readable for as long as this command exists, even once its
// collection has let go of it.
class DeletePuzzleAction : public ControllerAction {
public:
    explicit DeletePuzzleAction(LevelRef level) : ControllerAction(ControllerActionType::DELETE_PUZZLE), level(std::move(level)) {}
    LevelRef level;
};

// parent and offset are paired in one command, so a receiver never gets a new parent without the
// offset that belongs to it.
class SetVoxelCreationDataAction : public ControllerAction {
public:
    SetVoxelCreationDataAction(TransformRef parent, engine::Vector3 offset) : ControllerAction(ControllerActionType::SET_VOXEL_CREATIONDATA), parent(std::move(parent)), offset(std::move(offset)) {}
    TransformRef parent;
    engine::Vector3 offset;
};

// The name is taken by value and moved in, so the command owns its text and does not depend on the
// sender's string.
class SetEditorPuzzleNameAction : public ControllerAction {
public:
    explicit SetEditorPuzzleNameAction(std::string name) : ControllerAction(ControllerActionType::SET_EDITOR_PUZZLENAME), name(std::move(name)) {}
    std::string name;
};

// The flag is phrased as removal: true asks for the restrictions to be lifted, false for them to
// apply.
class SetRemoveRestrictionsAction : public ControllerAction {
public:
    explicit SetRemoveRestrictionsAction(bool enabled) : ControllerAction(ControllerActionType::SET_EDITOR_REMOVE_RESTRICTIONS), enabled(enabled) {}
    bool enabled;
};

class SetAutoSelectPieceAction : public ControllerAction {
public:
    explicit SetAutoSelectPieceAction(bool autoSelect) : ControllerAction(ControllerActionType::SET_AUTOSELECT_PIECE), autoSelect(autoSelect) {}
    bool autoSelect;
};

class SetRestrictToGridAction : public ControllerAction {
public:
    explicit SetRestrictToGridAction(bool restrict) : ControllerAction(ControllerActionType::SET_RESTRICT_TO_GRID), restrict(restrict) {}
    bool restrict;
};

// The flags are independent: (true, false) asks for the grid alone, and (false, false) is a valid
// command that asks for nothing. Both are bool, so a swapped pair still compiles.
class ResetEditorAction : public ControllerAction {
public:
    ResetEditorAction(bool clearGrid, bool clearPieces) : ControllerAction(ControllerActionType::RESET_EDITOR), clearGrid(clearGrid), clearPieces(clearPieces) {}
    bool clearGrid;
    bool clearPieces;
};

class SetLanguageAction : public ControllerAction {
public:
    explicit SetLanguageAction(Language language) : ControllerAction(ControllerActionType::SET_LANGUAGE), language(language) {}
    Language language;
};

class ReloadCustomPuzzlesAction : public ControllerAction {
public:
    ReloadCustomPuzzlesAction() : ControllerAction(ControllerActionType::RELOAD_CUSTOM_PUZZLES) {}
};

// Carries all three values together; none can be left out, so a sender changing one must pass the
// current other two as well. All are floats, so only the argument order tells them apart: edge
// width, dot size, face offset.
class SetGridStyleAction : public ControllerAction {
public:
    SetGridStyleAction(float edgeWidth, float dotSize, float faceOffset) : ControllerAction(ControllerActionType::SET_GRID_STYLE), edgeWidth(edgeWidth), dotSize(dotSize), faceOffset(faceOffset) {}
    float edgeWidth;
    float dotSize;
    float faceOffset;
};

// Its type is SET_GRID_SOLVED_STATE, which does not follow the class name, so look for that value
// in switches.
class SetGridVisibleOnSolveAction : public ControllerAction {
public:
    explicit SetGridVisibleOnSolveAction(bool visible) : ControllerAction(ControllerActionType::SET_GRID_SOLVED_STATE), visible(visible) {}
    bool visible;
};

// Carries no level, unlike UploadPuzzleAction; the receiver has to know which puzzle is meant.
class SharePuzzleToDiscordAction : public ControllerAction {
public:
    SharePuzzleToDiscordAction() : ControllerAction(ControllerActionType::SHARE_PUZZLE_TO_DISCORD) {}
};

class SetShareWithDevAction : public ControllerAction {
public:
    explicit SetShareWithDevAction(bool share) : ControllerAction(ControllerActionType::SET_SHARE_WITH_DEV), share(share) {}
    bool share;
};

class LogEditorActionAction : public ControllerAction {
public:
    explicit LogEditorActionAction(std::shared_ptr<Tessorin::EditorAction> action) : ControllerAction(ControllerActionType::LOG_EDITOR_ACTION), action(std::move(action)) {}
    std::shared_ptr<Tessorin::EditorAction> action;
};

// Names no step, unlike LogEditorActionAction, so the receiver has to know which one comes next.
class EditorUndoAction : public ControllerAction {
public:
    EditorUndoAction() : ControllerAction(ControllerActionType::EDITOR_UNDO) {}
};

// The options are held by value, so a sender may reuse or change its own after building the query.
class QueryPuzzlesAction : public ControllerAction {
public:
    explicit QueryPuzzlesAction(PuzzleQueryOptions options) : ControllerAction(ControllerActionType::QUERY_PUZZLES), options(std::move(options)) {}
    PuzzleQueryOptions options;
};

// Shares the level rather than taking a snapshot, so edits made before the handler reads it are
// what it sees.
class UploadPuzzleAction : public ControllerAction {
public:
    explicit UploadPuzzleAction(LevelRef level) : ControllerAction(ControllerActionType::UPLOAD_PUZZLE), level(std::move(level)) {}
    LevelRef level;
};

class EditSceneAction : public ControllerAction {
public:
    EditSceneAction() : ControllerAction(ControllerActionType::EDIT_SCENE) {}
};

class SetRestoreSessionAction : public ControllerAction {
public:
    explicit SetRestoreSessionAction(bool enabled) : ControllerAction(ControllerActionType::SET_RESTORE_SESSION), enabled(enabled) {}
    bool enabled;
};

class RestoreOpenMainAction : public ControllerAction {
public:
    RestoreOpenMainAction() : ControllerAction(ControllerActionType::RESTORE_OPEN_MAIN_MENU) {}
};

// Has no level in it, unlike OpenLevelAction, so the receiver must know by itself which one to
// open.
class RestoreOpenLevelAction : public ControllerAction {
public:
    RestoreOpenLevelAction() : ControllerAction(ControllerActionType::RESTORE_OPEN_LEVEL) {}
};

// show is a wanted state rather than a toggle, so a repeated command cannot flip it back.
class ShowFurnitureAction : public ControllerAction {
public:
    explicit ShowFurnitureAction(bool show) : ControllerAction(ControllerActionType::SHOW_FURNITURE), show(show) {}
    bool show;
};
