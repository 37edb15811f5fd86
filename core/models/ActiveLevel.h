// Which puzzle is open: the campaign volume, the stage and the level, plus the open
// puzzle's grid style. Setters log and publish only real changes (same object: nothing).
// It holds shared references; levels and sets belong to their collections in State.
// It lives in the core because State makes it; the play code drives it.
#pragma once

#include <memory>

#include "core/models/GridStyle.h"
#include "engine/core/Event.h"

namespace Tessorin {
class Level;
class Stage;
class StageSet;
}  // namespace Tessorin

class ActiveLevel {
public:
    engine::Event<> onActiveStageSetChanged;
    engine::Event<> onActiveLevelChanged;
    engine::Event<> onActiveStageChanged;
    engine::Event<> onLevelOpened;
    engine::Event<> onActiveLevelCompleted;

    GridStyle gridStyle;

    const std::shared_ptr<Tessorin::StageSet>& stageSet() const { return _stageSet; }
    const std::shared_ptr<Tessorin::Level>& level() const { return _level; }
    const std::shared_ptr<Tessorin::Stage>& stage() const { return _stage; }

    // Logs "[ActiveLevel] active StageSet changed to <name>" ("null" for none).
    void setStageSet(std::shared_ptr<Tessorin::StageSet> value);
    // Copies the level's grid drawing values into gridStyle, then logs
    // "[ActiveLevel] active Level changed to <levelName>" ("NoName" / "null").
    void setLevel(std::shared_ptr<Tessorin::Level> value);
    void setStage(std::shared_ptr<Tessorin::Stage> value);

    void FireLevelOpened() { onLevelOpened.fire(); }
    void FireActiveLevelCompleted() { onActiveLevelCompleted.fire(); }

private:
    std::shared_ptr<Tessorin::StageSet> _stageSet;
    std::shared_ptr<Tessorin::Level> _level;
    std::shared_ptr<Tessorin::Stage> _stage;
};
