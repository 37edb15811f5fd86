// What the desktop host draws: the rig's camera on the player's head (the window's
// camera in the mock build) looking at the puzzle, and a sun. While the intro spawns the
// title puzzle (a few seconds), or while the grid is empty, a picture of the title puzzle
// of the current language (PuzzlePicture), solved, stands where the grid stood at the end
// of start-up; once the spawn is done the picture goes.
#pragma once

#include "engine/core/World.h"
#include "platform/sim/SimulatedHeadset.h"
#include "scene/GameScene.h"

class DesktopView {
public:
    static void Show(engine::World& world, const GameScene& scene, platform::SimulatedHeadset& headset);
};
