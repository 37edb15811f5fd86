#include "app/DesktopView.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/localisation/Localisation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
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

// Takes the picture away once the loader has spawned the game's own puzzle.
class PictureUntilSpawned : public engine::Behaviour {
public:
    engine::Ref<PuzzleLoader> loader;

protected:
    void onFrame() override {
        PuzzleLoader* l = loader.get();
        if (!l || !l->IsLoadingPuzzle()) object().destroy();
    }
};

// A picture of the title puzzle, solved, where the grid stands (null when the puzzle does
// not read); its bounds go into `box`.
engine::SceneObject* BuildPicture(engine::World& world, const engine::Transform& gridPlace, engine::Bounds& box) {
    std::shared_ptr<Tessorin::Level> level;
    Tessorin::PuzzleParser_1 parser;
    if (!parser.LevelFromJson(Loading::LoadPuzzleJsonIntoString(titlePuzzle()), level)) {
        engine::log::warning("[DesktopView] The title puzzle did not read; no picture of it");
        return nullptr;
    }
    engine::SceneObject& picture = Tessorin::PuzzlePicture::Build(world, *level);
    picture.transform().setPositionAndRotation(gridPlace.position(), gridPlace.rotation());
    const auto renderers = picture.getComponentsInChildren<engine::MeshRenderer>();
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (i == 0) box = renderers[i]->bounds();
        else box.encapsulate(renderers[i]->bounds());
    return &picture;
}

}  // namespace

void DesktopView::Show(engine::World& world, const GameScene& scene, platform::SimulatedHeadset& headset) {
    engine::Transform& gridPlace = scene.grid->transform();
    // What is looked at: the puzzle at the grid (one of middling size until it is known).
    engine::Bounds box{gridPlace.position(), {0.15f, 0.1f, 0.05f}};
    // The intro's spawn of the title puzzle takes a few seconds: until it is done (or, with
    // nothing spawning, while the grid is empty) a picture of it shows what is coming.
    PuzzleLoader* loader = scene.setup->_puzzleLoader.get();
    const bool spawning = loader && loader->IsLoadingPuzzle();
    if (spawning || scene.grid->Count() == 0)
        if (engine::SceneObject* picture = BuildPicture(world, gridPlace, box); picture && spawning)
            picture->addComponent<PictureUntilSpawned>().loader = loader;
    engine::Transform* head = scene.setup->_player->cameraRig.head.get();
    if (!head) return;
    engine::Camera* camera = head->object().getComponent<engine::Camera>();
    if (!camera) camera = &head->object().addComponent<engine::Camera>();
    camera->nearClipPlane = 0.02f;
    camera->fieldOfView = 50;
    camera->backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    // On the player's side of the puzzle, as the head sees it, a little above and to the
    // side, far enough back for the whole of it to fit; its size measured across that view.
    const engine::Vector3 target = box.center;
    engine::Vector3 ahead = target - head->position();
    ahead.y = 0;
    const engine::Quaternion facing = engine::lookRotation(ahead, engine::Vec3::up);
    const glm::mat3 toView = glm::mat3_cast(glm::inverse(facing));
    engine::Vector3 size{0.f};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) size[r] += std::abs(toView[c][r]) * box.extents[c];
    const float tanHalf = std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.f);
    const float fit = std::max(size.x / (tanHalf * camera->aspect()), size.y / tanHalf);
    const engine::Vector3 eye =
        target + facing * engine::normalized(engine::Vector3(0.12f, 0.4f, -1.f)) * (fit * 1.15f + size.z);
    // The headset poses the head every frame, so the view is where the simulated head is
    // put, in the rig's tracking space.
    const engine::Quaternion look = engine::lookRotation(target - eye);
    head->setPositionAndRotation(eye, look);
    const engine::Transform* space = head->parent();
    headset.setHeadPose({space ? space->inverseTransformPoint(eye) : eye,
                         space ? glm::inverse(space->rotation()) * look : look});
    // The sun over the viewer's shoulder.
    auto& sun = world.createObject("DesktopSun").addComponent<engine::Light>();
    sun.transform().setRotation(facing * engine::euler(50, -30, 0));
    engine::Graphics::of(world).settings().ambientLight = {0.35f, 0.35f, 0.4f, 1};
}
