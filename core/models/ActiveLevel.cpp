/*
 * Swaps the open volume, level or stage and announces each swap. Sameness is judged by pointer, so
 * setting the same object again stays silent even if its contents have changed. The new object is
 * stored before the event fires, so listeners can read it back.
 */
#include "core/models/ActiveLevel.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/Stage.h"
#include "core/puzzle/StageSet.h"

void ActiveLevel::setStageSet(std::shared_ptr<Tessorin::StageSet> value) {
    if (value == _stageSet) return;
    _stageSet = std::move(value);
    engine::log::info("[ActiveLevel] active StageSet changed to " + (_stageSet ? _stageSet->name : std::string("null")));
    onActiveStageSetChanged.fire();
}

void ActiveLevel::setLevel(std::shared_ptr<Tessorin::Level> value) {
    if (value == _level) return;
    _level = std::move(value);
    // The style is copied before the event, so listeners find it matching the new level. Closing a
    // level with null leaves the previous level's values in place.
    if (_level) {
        gridStyle.setShowGridOnSolved(_level->showGridOnSolved);
        gridStyle.setEdgeWidth(_level->edgeWidth);
        gridStyle.setDotSize(_level->dotSize);
        gridStyle.setFaceOffset(_level->faceOffset);
        gridStyle.setAngle(_level->angle);
    }
    // An empty name stands for a missing one.
    const std::string name = !_level ? "null" : _level->levelName.empty() ? "NoName" : _level->levelName;
    engine::log::info("[ActiveLevel] active Level changed to " + name);
    onActiveLevelChanged.fire();
}

// Unlike the other two setters, this one writes no log line.
void ActiveLevel::setStage(std::shared_ptr<Tessorin::Stage> value) {
    if (value == _stage) return;
    _stage = std::move(value);
    onActiveStageChanged.fire();
}
