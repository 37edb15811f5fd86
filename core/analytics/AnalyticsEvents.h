// The names of the analytics events the game sends.
#pragma once

// Each constant is the exact text handed to the trackers through `Analytics::TrackEvent`. Renaming
// a member changes nothing they receive, while editing a string makes it a different event to
// whatever matches on the old one. The literals live for the whole program, so a string_view of
// one stays valid.
class AnalyticsEvents {
public:
    static constexpr const char* openedApp = "OpenedApp";
    static constexpr const char* clearProgress = "ClearProgress";
    static constexpr const char* finishedLevel = "FinishedLevel";
    static constexpr const char* finishedCustomLevel = "FinishedCustomLevel";
    static constexpr const char* closedUnfinishedLevel = "ClosedUnfinishedLevel";
    // The text begins in lower case, as does that of `setEditorVisibility`. Event names are plain
    // strings that differ by case, so copy the spelling exactly when matching them.
    static constexpr const char* startedCreatingPuzzle = "startedCreatingPuzzle";
    static constexpr const char* piecePlaced = "PiecePlaced";
    static constexpr const char* pieceRemoved = "PieceRemoved";

    // These names carry no setting value; one can travel with the event only through the
    // `TrackEvent` overload that takes properties.
    static constexpr const char* setGrid = "SetGrid";
    static constexpr const char* setDarkMode = "SetDarkMode";
    static constexpr const char* setSolvedSpawn = "SetSolvedSpawn";
    static constexpr const char* setAdvancedControls = "SetAdvancedControls";
    static constexpr const char* setEditorVisibility = "setEditorVisibility";
    static constexpr const char* disabledRecenter = "DisabledRecenter";
    static constexpr const char* setMusicMode = "SetMusicMode";
    static constexpr const char* setHandSmoothing = "SetHandSmoothing";
    static constexpr const char* setHideHandsWhenTrackingLost = "SetHideHandsWhenTrackingLost";
    static constexpr const char* setRefreshRate = "SetRefreshRate";
    static constexpr const char* setPassthrough = "SetPassthrough";
    static constexpr const char* setReprojectController = "SetReprojectController";
    static constexpr const char* setUseVirtualHands = "SetUseVirtualHands";
    static constexpr const char* setHandStyle = "SetHandStyle";
    static constexpr const char* enabledPersistence = "EnabledPersistence";
    static constexpr const char* enabledFurniture = "EnabledFurniture";

    static constexpr const char* setMasterVolume = "SetMasterVolume";
    static constexpr const char* setSfxVolume = "SetSfxVolume";
    static constexpr const char* setMusicVolume = "SetMusicVolume";

    static constexpr const char* saveFileSwitched = "SaveFileSwitched";
    static constexpr const char* saveFileCreated = "SaveFileCreated";
    static constexpr const char* saveFileDeleted = "SaveFileDeleted";
};
