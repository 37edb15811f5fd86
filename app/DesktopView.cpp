#include "app/DesktopView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/localisation/Localisation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/VectorMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "input/Player.h"
#include "play/Grid.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzlePosition.h"
#include "puzzle/Loading.h"
#include "puzzle/PuzzleParser.h"
#include "puzzle/PuzzlePicture.h"
#include "puzzle/loaders/StaticPuzzleNames.h"
#include "scene/Setup.h"

namespace {

std::string_view titlePuzzle() {
    switch (Localisation::language()) {
        case Language::Japanese: return StaticPuzzleNames::introFullJa;
        case Language::Korean: return StaticPuzzleNames::introFullKo;
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return StaticPuzzleNames::introFullZh;
        default: return StaticPuzzleNames::introFullEn;
    }
}

}  // namespace

void DesktopView::Show(engine::World& world, const GameScene& scene, platform::SimulatedHeadset& headset) {
    engine::Transform& gridPlace = scene.grid->transform();
    // What is looked at: the puzzle spawning, else a picture of the title puzzle, else a
    // puzzle of middling size at the grid.
    engine::Bounds box{gridPlace.position(), {0.15f, 0.1f, 0.05f}};
    // The intro is spawning the title puzzle: look at it and the ring of its pieces.
    if (PuzzleLoader* loader = scene.setup->_puzzleLoader.get(); loader && loader->IsLoadingPuzzle()) {
        if (PuzzlePosition* position = scene.setup->_puzzelPosition.get()) {
            const float ring = position->GetLoadedRadius() + 0.12f + 0.05f;
            box.extents = {ring, ring, position->GetLoadedRadius()};
        }
    } else if (scene.grid->Count() == 0) {
        std::shared_ptr<Tessorin::Level> level;
        Tessorin::PuzzleParser_1 parser;
        if (parser.LevelFromJson(Loading::LoadPuzzleJsonIntoString(titlePuzzle()), level)) {
            engine::SceneObject& picture = Tessorin::PuzzlePicture::Build(world, *level);
            picture.transform().setPositionAndRotation(gridPlace.position(), gridPlace.rotation());
            const auto renderers = picture.getComponentsInChildren<engine::MeshRenderer>();
            for (std::size_t i = 0; i < renderers.size(); ++i)
                if (i == 0) box = renderers[i]->bounds();
                else box.encapsulate(renderers[i]->bounds());
        } else {
            engine::log::warning("[DesktopView] The title puzzle did not read; nothing to show");
        }
    }
    engine::Transform* head = scene.setup->_player->cameraRig.head.get();
    if (!head) return;
    engine::Camera* camera = head->object().getComponent<engine::Camera>();
    if (!camera) camera = &head->object().addComponent<engine::Camera>();
    camera->nearClipPlane = 0.02f;
    camera->fieldOfView = 50;
    camera->backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    // From a little above and to the side, far enough back for the whole puzzle to fit.
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.f);
    const float fit = std::max(box.extents.x / (tanHalf * camera->aspect()), box.extents.y / tanHalf);
    const engine::Vector3 target = box.center;
    const engine::Vector3 eye = target + engine::normalized(engine::Vector3(0.12f, 0.4f, -1.f)) * (fit * 1.15f + box.extents.z);
    // The headset poses the head every frame, so the view is where the simulated head is
    // put, in the rig's tracking space.
    const engine::Quaternion look = engine::lookRotation(target - eye);
    head->setPositionAndRotation(eye, look);
    const engine::Transform* space = head->parent();
    headset.setHeadPose({space ? space->inverseTransformPoint(eye) : eye,
                         space ? glm::inverse(space->rotation()) * look : look});
    auto& sun = world.createObject("DesktopSun").addComponent<engine::Light>();
    sun.transform().setRotation(engine::euler(50, -30, 0));
    engine::Graphics::of(world).settings().ambientLight = {0.35f, 0.35f, 0.4f, 1};
}
