/*
 * Does its work once, on construction; a missing player or menu is skipped, and without a scene
 * finder nothing changes.
 */
#include "flows/platform/MockVrSetup.h"

#include "core/framework/SceneFinder.h"
#include "engine/core/SceneObject.h"
#include "input/Player.h"

MockVrSetup::MockVrSetup() {
    SceneFinder* finder = SceneFinder::I();
    if (!finder) return;
    if (Player* player = finder->player().get()) player->transform().setLocalPosition({0, 1, 0});
    if (engine::SceneObject* menu = finder->centerMenu().get()) menu->setActive(true);
}
