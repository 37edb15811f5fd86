/*
 * Assembles the game scene in code: Build makes the objects and components, joins them by pointers
 * and activates the Setup object last. Templates come first because the pools look them up by
 * name; the rig, play area, grid and finder follow, then the pools and services, and finally the
 * play views, which read what the earlier steps made. LoadContent reads the packaged texts into
 * Setup on the way. Many components are handed the same parents, grid material and mixer, so a
 * change to one of these has to reach every place that receives it.
 */
#include "scene/GameScene.h"
#include "scene/PlayerRig.h"

#include <memory>

#include "core/base/Globals.h"

#include "audio/CollisionAudio.h"
#include "audio/CollisionListener.h"
#include "audio/CreditSong.h"
#include "audio/MusicStateMachine.h"
#include "audio/PieceNotePlayer.h"
#include "audio/PuzzleSongService.h"
#include "audio/SoundEffects.h"
#include "flows/focus/GameFocusService.h"
#include "core/framework/SceneFinder.h"
#include "core/framework/StateBehaviourInitializer.h"
#include "flows/platform/PlatformSetup.h"
#include "core/pools/ObjectPools.h"
#include "flows/slots/SaveFileService.h"
#include "core/settings/VolumeService.h"
#include "scene/Setup.h"
#include "devtools/Shortcuts.h"
#include "devtools/StageSetDebugger.h"
#include "devtools/StateDebugger.h"
#include "editor/EditorController.h"
#include "editor/EditorService.h"
#include "editor/PieceVruiView.h"
#include "editor/UndoService.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Sampler.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/math/Scalar.h"
#include "input/Calibration.h"
#include "interaction/AutoPlane.h"
#include "interaction/CursorInteractions.h"
#include "play/GrabActionVariants.h"
#include "input/ControllerSetup.h"
#include "input/FingerTips.h"
#include "input/HandOverlapService.h"
#include "input/HandTracking.h"
#include "input/InputManager.h"
#include "input/MotionValues.h"
#include "input/Player.h"
#include "play/PuzzlePositioner.h"
#include "play/RecalibrationService.h"
#include "input/UiAngleService.h"
#include "menus/ColorThemeService.h"
#include "menus/CommunityPuzzleController.h"
#include "menus/HandTrackingDisclaimerService.h"
#include "menus/IntroService.h"
#include "menus/LevelViewVrui.h"
#include "menus/OptionsService.h"
#include "menus/ReadableTip.h"
#include "menus/SaveFilePresenter.h"
#include "menus/SpawnTitleStep.h"
#include "menus/WarningMenu.h"
#include "mixed_reality/MixedRealityCamService.h"
#include "mixed_reality/PassthroughService.h"
#include "mixed_reality/SceneCollisionSolverService.h"
#include "mixed_reality/SceneService.h"
#include "mixed_reality/SessionService.h"
#include "mixed_reality/SpatialAnchorService.h"
#include "mixed_reality/SpectatorCamService.h"
#include "play/Grid.h"
#include "play/ColorStrobe.h"
#include "play/GridCell.h"
#include "play/GridDrawer.h"
#include "play/CirclePosDistributor.h"
#include "play/DropShadowPositioner.h"
#include "play/CursorInteractionHaptics.h"
#include "play/GridCompletionView.h"
#include "play/GridInteractionView.h"
#include "play/PieceCollection.h"
#include "play/PieceHoverColorView.h"
#include "play/PieceHoverEdgeView.h"
#include "play/ProximityShaderHelper.h"
#include "play/PuzzleSnapView.h"
#include "play/PieceVacuum.h"
#include "play/PieceEdgeDrawer.h"
#include "play/PiecePositionService.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"
#include "play/PuzzleLoader.h"
#include "play/PuzzleDetection.h"
#include "play/PuzzleGrabInput.h"
#include "play/PuzzleMovement.h"
#include "play/PuzzlePodium.h"
#include "play/PuzzlePosition.h"
#include "play/PuzzleSnapService.h"
#include "editor/PuzzleSaver.h"
#include "ui/CameraFader.h"
#include "ui/KeyboardController.h"
#include "ui/MenuService.h"
#include "ui/PageGroup.h"
#include "ui/VrToggleGroup.h"

namespace {

// Compares the name with ToString of each listed value, so the match is exact, letter case
// included. A new build type has to be added to this list before a data set can select it.
std::optional<BuildType> BuildTypeFromName(const std::string& name) {
    for (BuildType t : {BuildType::full, BuildType::earlyAccess, BuildType::demo, BuildType::testing})
        if (ToString(t) == name) return t;
    return std::nullopt;
}

// The flag is only lowered here, not raised, so a caller can pass one flag through several reads
// and learn whether any of them failed. A missing resource comes back as empty text.
std::string Text(std::string_view path, bool& ok) {
    std::optional<std::string> text = engine::Resources::loadText(path);
    if (!text) {
        engine::log::error("[GameScene] Packaged resource missing: " + std::string(path));
        ok = false;
        return {};
    }
    return *text;
}

// Stored templates of the pooled objects: a root with the components each pool hands out.
void StoreTemplates(engine::World& world, const engine::MaterialPtr& gridMaterial) {
    auto& t = world.templates();
    t.add("GridCell", [](engine::SceneObject& root) { root.addComponent<GridCell>(); });
    // Outline pieces: a dot, and a line and a face one cell edge long (the drawers scale
    // only their thickness): dots and lines in the grid material, whose colour the solved
    // look sets, faces a faint veil.
    auto shaped = [](engine::MeshPtr mesh, engine::Vector3 scale, engine::MaterialPtr material) {
        // The inner function is stored and run after the outer call has ended, so it captures by
        // value. The copied pointers still lead to one mesh and one material, shared by all
        // instances of a template.
        return [mesh, scale, material](engine::SceneObject& root) {
            root.transform().setLocalScale(scale);
            root.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
            root.addComponent<engine::MeshRenderer>().setSharedMaterial(material);
        };
    };
    // Kept apart from gridMaterial, so recolouring the grid's dots and lines leaves the faces at
    // their 8 percent white.
    const auto veil = std::make_shared<engine::Material>("Grid", "GridFace");
    veil->setColor({1, 1, 1, 0.08f});
    // One mesh serves the grid lines and the piece edges. It runs along y, which is why both
    // templates put the cell size in the y scale.
    const auto line = std::make_shared<engine::Mesh>(engine::primitives::unitLine());
    t.add("OutlineDot",
          shaped(std::make_shared<engine::Mesh>(engine::primitives::sphere(8, 6)), engine::Vector3(1), gridMaterial));
    t.add("OutlineLine", shaped(line, {1, Globals::GridSize, 1}, gridMaterial));
    t.add("OutlineFace", shaped(std::make_shared<engine::Mesh>(engine::primitives::quad()),
                                engine::Vector3(Globals::GridSize), veil));
    // A piece's outline edge: one cell edge long, as thin as the hover outline draws it.
    auto edgeMaterial = std::make_shared<engine::Material>("Unlit", "PieceEdge");
    edgeMaterial->setColor({0.1f, 0.1f, 0.1f, 1});
    t.add("SegmentEdge", shaped(line, {PieceHoverEdgeView::EdgeThickness, Globals::GridSize, PieceHoverEdgeView::EdgeThickness},
                                edgeMaterial));
    for (const char* name : {"MiniUnsolvedCube", "MiniSolvedCube", "MiniCubeTextured"})
        t.add(name, [](engine::SceneObject& root) {
            // Mesh and material are left unset, so the code that takes one of these from its pool
            // has to supply them.
            root.addComponent<engine::MeshFilter>();
            root.addComponent<engine::MeshRenderer>();
        });
    // A piece: its body (no gravity: a let-go piece floats where it is), the listener the
    // hands hover and click, how it is held, the parents its segments and their edges hang
    // under, the mesh of its own look, the knock it makes against another piece, and how it
    // answers a hand: lit while hovered on the grid, outlined while hovered or held, a tick
    // on the hovering controller. It is held by a fixed joint: it follows the hand exactly,
    // breaks free when pushed hard into something, and is thrown with the hand's own
    // velocity (in m/s) and turn (degrees per second to the body's radians per second).
    // One material for every shadow: each fades by its own sprite colour.
    const auto shadowMaterial = std::make_shared<engine::Material>(engine::SpriteRenderer::kShader, "DropShadow");
    t.add("Piece", [shadowMaterial](engine::SceneObject& root) {
        PieceView& view = root.addComponent<PieceView>();
        view.rigidBody = &root.addComponent<engine::Rigidbody>();
        view.rigidBody->setUseGravity(false);
        view._cursorInteractions = &root.addComponent<Tessorin::CursorInteractions>();
        // Needs the cursor interactions and the body made just above, and the outline view further
        // down needs this grab action in turn. Moving a component up or down here can break that
        // chain of pointers.
        GrabActionFixedJoint& grab = root.addComponent<GrabActionFixedJoint>();
        grab._cursorInteractions = view._cursorInteractions;
        grab._rigidBody = view.rigidBody;
        grab.velocityFactor = 1.0f;
        // A hand turning at 180 degrees per second gives the released piece about 3.14 radians per
        // second; a factor of 1 would spin it some 57 times too fast.
        grab.rotationFactor = engine::kDeg2Rad;
        view._grabAction = &grab;
        // This is a mask for matching layers, while setLayer further down takes a single layer
        // number; the two are not interchangeable.
        view.pieceLayer = root.world().layers().mask({"Piece"});
        view.segmentParent = &root.createChild("Segments").transform();
        view._meshFilter = &root.addComponent<engine::MeshFilter>();
        view._meshRenderer = &root.addComponent<engine::MeshRenderer>();
        view._segmentEdgeDrawer = &root.addComponent<PieceEdgeDrawer>();
        // The drawer and the hover outline get this same object: the drawer hangs the edges under
        // it, and the outline holds it as its wrapper.
        engine::SceneObject& edges = root.createChild("Edges");  // in the segments' frame
        view._segmentEdgeDrawer->_edgesParent = &edges.transform();
        root.addComponent<Tessorin::MotionValues>();
        root.addComponent<CollisionListener>();
        root.addComponent<CollisionAudio>();
        PieceHoverColorView& colour = root.addComponent<PieceHoverColorView>();
        colour._interactions = view._cursorInteractions;
        colour._pieceView = &view;
        PieceHoverEdgeView& outline = root.addComponent<PieceHoverEdgeView>();
        outline._interactions = view._cursorInteractions;
        outline._grabAction = &grab;
        outline._edgeWrapper = &edges;
        // Thicker at the start of a tracked hand's grab, settling back within a quarter second.
        outline._grabAnimation = engine::AnimationCurve({{0, 2.5f, 0, 0}, {0.3f, 2.0f, -2.0f, -2.0f}, {1, 1, 0, 0}});
        // The curve's keys run from 0 to 1 and this length stretches them, so the middle key at
        // 0.3 falls 0.075 seconds into the grab.
        outline._grabAnimationDuration = 0.25f;
        root.addComponent<CursorInteractionHaptics>()._cursorInteractions = view._cursorInteractions;
        // A world without a "Piece" layer gives an invalid number, and the root then stays on the
        // layer it was created with.
        if (const int layer = root.world().layers().layer("Piece"); engine::LayerTable::valid(layer)) root.setLayer(layer);
        // Its soft shadow on the floor or table below, seen with passthrough.
        engine::SceneObject& shadowObject = root.createChild("DropShadow");
        DropShadowPositioner& shadow = shadowObject.addComponent<DropShadowPositioner>();
        // The shadow is a child of the piece but also needs the view itself, so the pointer is set
        // here while both are at hand.
        shadow.piece = &view;
        shadow.floor = root.world().layers().mask({"Floor"});
        engine::SpriteRenderer& image = shadowObject.createChild("Image").addComponent<engine::SpriteRenderer>();
        image.setSharedMaterial(shadowMaterial);
        image.setSprite("Textures/DropShadow");  // drawn by shadowgen
        // Starts hidden, so a piece fresh from the pool shows no shadow; the positioner holds this
        // renderer through the pointer set below.
        image.setEnabled(false);
        shadow.renderer = &image;
    });
    // A segment: its cube, the solid box it collides with and the larger grab trigger.
    const auto cube = std::make_shared<engine::Mesh>(engine::primitives::cube());
    // Both names get the same build. Keeping two templates lets plain and textured segments live
    // in separate pools, so instances of one kind are not handed out as the other.
    for (const char* name : {"Segment", "SegmentTextured"})
        t.add(name, [cube](engine::SceneObject& root) {
            PieceSegment& segment = root.addComponent<PieceSegment>();
            root.addComponent<engine::MeshFilter>().setSharedMesh(cube);
            segment.renderer = &root.addComponent<engine::MeshRenderer>();
            segment.collider = &root.addComponent<engine::BoxCollider>();
            // A second box on the same object: the first stays solid for collisions, and this one,
            // as a trigger, only reports overlaps and pushes nothing.
            segment.grabTriggerCollider = &root.addComponent<engine::BoxCollider>();
            segment.grabTriggerCollider->setTrigger(true);
            // Measured in the segment's own units: a size of 1.2 reaches 0.6 each way from the
            // box's centre, so hands are noticed slightly before they touch the cube.
            segment.grabTriggerCollider->setSize(engine::Vector3(1.2f));
            root.addComponent<ColorStrobe>();
            if (const int layer = root.world().layers().layer("Piece"); engine::LayerTable::valid(layer)) root.setLayer(layer);
        });
    t.add("PieceVruiView", [](engine::SceneObject& root) { root.addComponent<PieceVruiView>(); });
}

// A new root object holding one component.
template <class T>
T& Add(engine::World& world, const char* name) {
    return world.createObject(name).addComponent<T>();
}

// Finds the template by name, so StoreTemplates must have run before. An unknown name is not
// reported: the pool then keeps its default prefab. The template is copied into the pool, and
// minInstances is only recorded here.
template <class Pool>
Pool& MakePool(engine::SceneObject& parent, const char* name, const char* templateName, int minInstances) {
    engine::SceneObject& o = parent.createChild(name);
    Pool& pool = o.addComponent<Pool>();
    if (const engine::Template* t = parent.world().templates().find(templateName)) pool._prefab = *t;
    pool._minInstances = minInstances;
    return pool;
}

}  // namespace

// Returns false when a text was missing or the data set was not an object, but runs to the end
// either way. Setup thus gets everything that could be read, and one run logs every missing text
// it asked for.
bool GameScene::LoadContent(Setup& setup) {
    bool ok = true;
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object and so takes the same branch as a missing data set.
    const engine::Json dataSet = engine::Json::parse(Text("DataSet", ok), nullptr, false);
    std::string mainSetPath = "StageSets/MainStageSet";
    if (dataSet.is_object()) {
        // A missing entry, one that is not a string, or an unknown name leaves the build type
        // already in setup. None of these lowers the result.
        if (auto it = dataSet.find("BuildType"); it != dataSet.end() && it->is_string())
            if (std::optional<BuildType> type = BuildTypeFromName(it->get<std::string>())) setup.dataSet.buildType = *type;
        // The path is taken as given; if it leads nowhere, Text logs it and the main set stays
        // empty. There is no return to the default path.
        if (auto it = dataSet.find("StageSet"); it != dataSet.end() && it->is_string()) mainSetPath = it->get<std::string>();
    } else {
        engine::log::error("[GameScene] The packaged data set is not a JSON object; using the defaults");
        ok = false;
    }
    setup.dataSet.stageSet = Text(mainSetPath, ok);
    setup.volumeTwoSet = Text("StageSets/VolumeTwo", ok);
    setup.testPuzzles = Text("StageSets/PlaytestPuzzles", ok);
    return ok;
}

namespace {

// The world's mixer graph: master, music with the background music and the muffled piano
// (behind the low-pass), and the effects with the two clear pianos. Every gain starts at
// 0 dB; the volume settings and the music set them from there.
struct AudioGroups {
    // Output for the two clear pianos. Both pointers lead into the world's mixer, which owns the
    // groups.
    engine::AudioMixerGroup* pianos;
    engine::AudioMixerGroup* muffledPiano;
};

// Parameters are exposed before the groups that use them by name. The references to music and sfx
// are still used after further addGroup calls, so the mixer must keep its groups at fixed
// addresses.
AudioGroups BuildMixer(engine::AudioMixer& mixer) {
    for (const char* parameter : {"MasterVolume", "MusicVolume", "SfxVolume", "BgMusicVolume", "MuffledPianoVol"})
        mixer.expose(parameter, engine::AudioMixer::Unit::Decibels, 0.f);
    // Starts at the top of the range, so the muffled piano sounds unfiltered until something
    // lowers the value.
    mixer.expose("Lowpass", engine::AudioMixer::Unit::Hertz, engine::AudioMixer::kMaxHertz);
    mixer.setVolumeParameter(mixer.master(), "MasterVolume");
    engine::AudioMixerGroup& music = mixer.addGroup("Music", nullptr, "MusicVolume");
    mixer.addGroup("BgMusic", &music, "BgMusicVolume");
    engine::AudioMixerGroup& sfx = mixer.addGroup("Sfx", nullptr, "SfxVolume");
    engine::AudioMixerGroup& pianos = mixer.addGroup("Pianos", &sfx);
    // Sits under music and not under the effects, so the music volume also governs the muffled
    // piano, while the clear pianos follow the effects volume.
    engine::AudioMixerGroup& muffled = mixer.addGroup("PianoMuffled", &music, "MuffledPianoVol", "Lowpass");
    return {&pianos, &muffled};
}

// What the views that show the state of play are wired to.
struct PlayViewRefs {
    Grid* grid;
    GridDrawer* drawer;
    engine::MaterialPtr gridMaterial;
    PieceCollection* pieces;
    PuzzleDetection* detection;
    PuzzleSnapService* snap;
    AutoPlane* podiumPlate;
    // A reference, unlike the pointers above: the struct is meant to be filled in the call to
    // AddPlayViews and must not outlive the rig in Build.
    const PlayerRig& rig;
};

// The grid's solved look and grab-ready lines, the corner marks of the podium's plate (they
// spread while the carried puzzle may snap back onto it) and the hands' values for the
// shaders. All are set up by the second wave of start-up, so the solved look hears the
// grid complete after the level service and the pieces' flash.
void AddPlayViews(engine::World& world, const PlayViewRefs& r) {
    // The view gets the same material object that the dot and line templates use, so a colour it
    // sets shows on every grid dot and line at once.
    GridCompletionView& completion = world.createObject("GridCompletionView").addComponent<GridCompletionView>();
    completion._grid = r.grid;
    completion._gridDrawer = r.drawer;
    completion._gridMaterial = r.gridMaterial;
    completion._pieces = r.pieces;
    GridInteractionView& interaction = world.createObject("GridInteractionView").addComponent<GridInteractionView>();
    // Copied from the drawer at this moment, so the drawer's parents must be set before
    // AddPlayViews runs.
    interaction._gridLines = r.drawer->_lineParent;
    interaction._gridDots = r.drawer->_dotParent;
    interaction._puzzleDetection = r.detection;

    AutoPlane& frame = *r.podiumPlate;
    engine::SceneObject& plate = frame.object();
    frame.positionCorners = true;
    const auto cube = std::make_shared<engine::Mesh>(engine::primitives::cube());
    const auto white = std::make_shared<engine::Material>("Unlit", "SnapPlate");
    for (std::size_t i = 0; i < frame.corners.size(); ++i) {
        // An L whose arms run inwards along -x and -z; the frame turns each corner.
        engine::SceneObject& corner = plate.createChild("Corner");
        // Each offset is half the arm's length: the first arm is 0.02 long and centred at x =
        // -0.01, so it covers -0.02 to 0. The second does the same along z, and the two meet at
        // the corner's origin. A new length needs a new offset.
        for (const auto& [at, size] : {std::pair{engine::Vector3(-0.01f, 0, 0), engine::Vector3(0.02f, 0.002f, 0.002f)},
                                       std::pair{engine::Vector3(0, 0, -0.01f), engine::Vector3(0.002f, 0.002f, 0.02f)}}) {
            engine::SceneObject& arm = corner.createChild("Arm");
            arm.transform().setLocalPosition(at);
            arm.transform().setLocalScale(size);
            arm.addComponent<engine::MeshFilter>().setSharedMesh(cube);
            arm.addComponent<engine::MeshRenderer>().setSharedMaterial(white);
        }
        // The corners hang under the plate's object, beside the plate's visible body, so scaling
        // that body does not stretch the marks.
        frame.corners[i] = &corner.transform();
    }
    PuzzleSnapView& snapView = plate.addComponent<PuzzleSnapView>();
    snapView.autoPlane = &frame;
    snapView.puzzleSnapService = r.snap;

    ProximityShaderHelper& proximity = world.createObject("ProximityShaderHelper").addComponent<ProximityShaderHelper>();
    for (Tessorin::Controller* c : {r.rig.left, r.rig.right}) {
        // A controller may be absent or have no finger tips. It is then skipped, and the proximity
        // helper keeps its default for that hand.
        const FingerTips* tips = c ? c->fingerTips.get() : nullptr;
        if (!tips) continue;
        (c->hand == Hand::left ? proximity._leftIndex : proximity._rightIndex) = tips->indexNull;
        (c->hand == Hand::left ? proximity._leftThumb : proximity._rightThumb) = tips->thumbNull;
    }
    proximity._grid = r.grid;
    proximity._grabVolumeFaceMat = std::make_shared<engine::Material>("Transparent", "GrabVolumeFace");
    proximity._grabVolumeEdgeMat = std::make_shared<engine::Material>("Transparent", "GrabVolumeEdge");
}

engine::Sampler& AddPiano(engine::World& world, const char* name, int program, const engine::AudioMixerGroup* group) {
    auto& sampler = world.createObject(name).addComponent<engine::Sampler>();
    // Bank 0, with the program counted from 0. General MIDI lists count from 1, so program 2 here
    // is their number 3, the electric grand.
    sampler.setPreset(0, program);
    sampler.setOutputGroup(group);
    return sampler;
}

}  // namespace

// Fields are filled from top to bottom, and several steps take the address of something made
// earlier, so a block can move up only if everything it names already exists. The overrides set
// the pool sizes and can supply a hook that runs before activation.
GameScene GameScene::Build(engine::World& world, const Overrides& overrides) {
    const PoolSizes& sizes = overrides.pools;
    GameScene scene;
    // One shared object goes to the outline templates, to Setup and to the completion view. Giving
    // any of them its own copy would stop colour changes from reaching the drawn grid.
    const auto gridMaterial = std::make_shared<engine::Material>("Grid", "GridMaterial");
    StoreTemplates(world, gridMaterial);

    // The rig and the places the registry names.
    const PlayerRig rig = PlayerRig::Build(world);
    Player& player = *rig.player;
    engine::SceneObject& head = player.cameraRig.head->object();
    engine::SceneObject& puzzleArea = world.createObject("PuzzleArea");
    // The position has to be set before the anchor below reads the centre's world position; the
    // centre adds no offset, so both come out at (0, 1.1, 0.4).
    puzzleArea.transform().setPosition({0, 1.1f, 0.4f});
    engine::SceneObject& puzzleCenter = puzzleArea.createChild("PuzzleCenter");
    // The hands and the play-area moves carry the anchor, and with it the grid, away from
    // the puzzle centre; it starts on it.
    engine::SceneObject& puzzleAnchor = world.createObject("PuzzleAnchor");
    puzzleAnchor.transform().setPosition(puzzleCenter.transform().position());
    // The grid hangs under the anchor and not under the play area, so moving the anchor takes the
    // cells, pieces and outlines along while the centre stays behind as the place to return to.
    engine::SceneObject& gridObject = puzzleAnchor.createChild("Grid");
    scene.grid = &gridObject.addComponent<Grid>();
    scene.grid->gridCellsParent = &gridObject.createChild("GridCells").transform();
    engine::SceneObject& gridPieces = gridObject.createChild("GridPieces");
    scene.grid->piecesParent = &gridPieces.transform();
    GridDrawer& gridDrawer = gridObject.addComponent<GridDrawer>();
    gridDrawer._grid = scene.grid;
    gridDrawer._dotParent = &gridObject.createChild("Dots").transform();
    gridDrawer._lineParent = &gridObject.createChild("Lines").transform();
    gridDrawer._faceParent = &gridObject.createChild("Faces").transform();
    // The play area follows the calibrated pose; the loose pieces are moved with it one by
    // one, so they are kept out of it.
    puzzleArea.addComponent<PuzzlePositioner>();
    // A root of its own for loose pieces. The same transform must go to the saver and to the piece
    // collection further down, or the two would look for loose pieces in different places.
    engine::SceneObject& piecesInSpace = world.createObject("PiecesInSpace");
    engine::SceneObject& piecesPositions = puzzleArea.createChild("PiecesPositions");
    CirclePosDistributor& slots = piecesPositions.addComponent<CirclePosDistributor>();
    slots.performFloorHeightCheck = true;
    // The check matches objects on the "Floor" layer, which is the layer the floor object below is
    // given.
    slots._floor = world.layers().mask({"Floor"});
    // The room's floor at height 0: the loose-piece slots turn into an arch above it when
    // it comes closer than their ring.
    engine::SceneObject& floor = world.createObject("Floor");
    if (const int layer = world.layers().layer("Floor"); engine::LayerTable::valid(layer)) floor.setLayer(layer);
    // The box is 0.01 thick, so its centre lies half of that below zero and its top face is
    // exactly at height 0. Changing the thickness means changing this offset too.
    floor.transform().setPosition({0, -0.005f, 0});
    floor.addComponent<engine::BoxCollider>().setSize({20, 0.01f, 20});
    engine::SceneObject& vrui = world.createObject("VRUI");
    engine::SceneObject& centerMenu = vrui.createChild("CenterMenu");
    VrToggleGroup& mainToggles = centerMenu.addComponent<VrToggleGroup>();
    engine::SceneObject& hidden = world.createObject("HiddenParent");
    hidden.setActive(false);
    engine::SceneObject& ovrManager = world.createObject("OVRManager");

    engine::SceneObject& finderObject = world.createObject("SceneFinder");
    // Inactive while its fields are filled, so that anything it does on activation finds them set.
    // The piece collection does not exist yet and is added near the end of Build.
    finderObject.setActive(false);
    SceneFinder& finder = finderObject.addComponent<SceneFinder>();
    finder._oculusHead = &head;
    finder._ovrManager = &ovrManager;
    finder._player = &player;
    finder._puzzleArea = &puzzleArea;
    finder._puzzleCenter = &puzzleCenter;
    finder._floor = &floor;
    finder._vrui = &vrui;
    finder._centerMenu = &centerMenu;
    finder._grid = scene.grid;
    finder._gridPieces = &gridPieces.transform();
    finder._hiddenParent = &hidden.transform();
    finder._mainToggleGroup = &mainToggles;
    // This is the fixed puzzle centre, while the field of the same name on the puzzle detection
    // further down gets the movable grid. Swapping them would change what each one follows.
    finder._gridCenter = &puzzleCenter.transform();
    finder._leftHandInteractionPoint = rig.leftInteractionPoint;
    finder._rightHandInteractionPoint = rig.rightInteractionPoint;
    finderObject.setActive(true);

    // Lighting and the headset's render set-up.
    engine::SceneObject& lightObject = world.createObject("MainLight");
    engine::Light& light = lightObject.addComponent<engine::Light>();
    engine::SceneObject& desktopUi = world.createObject("DesktopUI");
    PlatformSpecificSetup& platformSetup = Add<PlatformSpecificSetup>(world, "PlatformSpecificSetup");
    platformSetup._mainLight = &light;
    platformSetup._desktopUi = &desktopUi;
    platformSetup._ovrManager = &ovrManager;

    ReadableTip& startWarning = Add<ReadableTip>(world, "StartWarning");
    startWarning.object().setActive(false);

    PuzzlePosition& puzzlePosition = puzzleCenter.addComponent<PuzzlePosition>();
    puzzlePosition.grid = scene.grid;
    puzzlePosition.gridCells = scene.grid->gridCellsParent;
    puzzlePosition._circlePosDistributor = &slots;

    // The plate under the puzzle, with the puzzle centre standing on it.
    engine::SceneObject& puzzleBase = puzzleArea.createChild("PuzzleBase");
    // AutoPlane sits on the base object and drives a separate child as its visible plane.
    // AddPlayViews later adds the corner marks and the snap view to this same base object.
    AutoPlane& plate = puzzleBase.addComponent<AutoPlane>();
    engine::SceneObject& plateBody = puzzleBase.createChild("Plate");
    plateBody.addComponent<engine::MeshFilter>().setSharedMesh(std::make_shared<engine::Mesh>(engine::primitives::cube()));
    plateBody.addComponent<engine::MeshRenderer>().setSharedMaterial(std::make_shared<engine::Material>("Standard", "PuzzleBase"));
    plate.plane = &plateBody.transform();
    PuzzlePodium& podium = puzzleArea.addComponent<PuzzlePodium>();
    podium._puzzlePosition = &puzzlePosition;
    podium._plane = &plate;
    podium._puzzleCenter = &puzzleCenter.transform();

    // Taking hold of the whole puzzle and letting it snap back onto the puzzle centre.
    PuzzleDetectionBoundingSphere& detection = Add<PuzzleDetectionBoundingSphere>(world, "PuzzleDetection");
    detection._left = rig.left;
    detection._right = rig.right;
    detection._uiLayers = world.layers().mask({"UI"});
    // The grid's own transform, not the puzzle centre, so detection stays with the puzzle when the
    // player has carried it away.
    detection._gridCenter = &gridObject.transform();
    detection._puzzlePosition = &puzzlePosition;
    PuzzleGrabInput& grabInput = Add<PuzzleGrabInput>(world, "PuzzleGrabInput");
    // Grabbing is a chain: detection feeds the grab input, and the grab input is handed to both
    // the snap service and the puzzle movement. All of them must share this one instance.
    grabInput._puzzleDetection = &detection;
    PuzzleSnapService& snap = Add<PuzzleSnapService>(world, "PuzzleSnapService");
    snap._puzzlePosition = &puzzlePosition;
    snap._puzzleGrabInput = &grabInput;
    // The service gets both ends of the snap: the grid that moves with the anchor and the centre
    // that stays in the play area.
    snap._grid = &gridObject.transform();
    snap._puzzleCenter = &puzzleCenter.transform();

    // The editor's writer, set up with the other State behaviours in the second wave.
    scene.puzzleSaver = &Add<PuzzleSaver>(world, "PuzzleSaver");
    scene.puzzleSaver->_grid = scene.grid;
    // Saving covers two groups of pieces, the loose ones here and those on the grid below, through
    // the same parents the piece collection uses.
    scene.puzzleSaver->_piecesInSpace = &piecesInSpace.transform();
    scene.puzzleSaver->_piecesOnGrid = &gridPieces.transform();
    scene.puzzleSaver->_puzzlePosition = &puzzlePosition;

    // The shared pools.
    engine::SceneObject& poolsObject = world.createObject("ObjectPools");
    ObjectPools& pools = poolsObject.addComponent<ObjectPools>();
    scene.pools = &pools;
    // Each call pairs a pool type with the name of a stored template; a misspelt name compiles and
    // leaves the pool without its prefab. The sizes come from the overrides, so a caller can build
    // a small scene.
    pools.Cells = &MakePool<GridCellPool>(poolsObject, "Cells", "GridCell", sizes.cells);
    pools.Dots = &MakePool<GameObjectPool>(poolsObject, "Dots", "OutlineDot", sizes.dots);
    pools.Dots->_allowUsedLookup = true;  // the grid drawer tests positions before taking a dot
    pools.Lines = &MakePool<GameObjectPool>(poolsObject, "Lines", "OutlineLine", sizes.lines);
    pools.Faces = &MakePool<GameObjectPool>(poolsObject, "Faces", "OutlineFace", sizes.faces);
    pools.Pieces = &MakePool<GameObjectPool>(poolsObject, "Pieces", "Piece", sizes.pieces);
    pools.SegmentEdges = &MakePool<GameObjectPool>(poolsObject, "SegmentEdges", "SegmentEdge", sizes.segmentEdges);
    pools.Segments = &MakePool<GameObjectPool>(poolsObject, "Segments", "Segment", sizes.segments);
    pools.SegmentsTextured =
        &MakePool<GameObjectPool>(poolsObject, "SegmentsTextured", "SegmentTextured", sizes.segmentsTextured);
    pools.MiniUnsolvedCubes =
        &MakePool<GameObjectPool>(poolsObject, "MiniUnsolvedCubes", "MiniUnsolvedCube", sizes.miniUnsolvedCubes);
    pools.MiniSolvedCubes =
        &MakePool<GameObjectPool>(poolsObject, "MiniSolvedCubes", "MiniSolvedCube", sizes.miniSolvedCubes);
    pools.MiniCubesTextured =
        &MakePool<GameObjectPool>(poolsObject, "MiniCubesTextured", "MiniCubeTextured", sizes.miniCubesTextured);
    pools.PieceVruiViewPool =
        &MakePool<PieceVruiViewPool>(poolsObject, "PieceVruiViewPool", "PieceVruiView", sizes.pieceListEntries);

    // The Setup object, filled before it is activated.
    engine::SceneObject& root = world.createObject("Setup");
    // Setup must not start while its fields are still empty, so the object stays inactive from
    // before the component is added until the end of Build.
    root.setActive(false);
    Setup& s = root.addComponent<Setup>();
    scene.setup = &s;
    // The result is not used: failures are already logged, and the build goes on with what was
    // read.
    LoadContent(s);
    s.startWarning = &startWarning;
    // Sound: heard at the head; the pianos are General MIDI presets (the acoustic grand, and
    // the electric grand off the grid).
    head.addComponent<engine::AudioListener>();
    // Must come before the pianos, which need their output groups, and before the sound effects,
    // which are loaded against this mixer.
    const AudioGroups groups = BuildMixer(engine::Audio::of(world).mixer());
    s.piano = &AddPiano(world, "Piano", 0, groups.pianos);
    s.pianoMuffled = &AddPiano(world, "PianoMuffled", 0, groups.muffledPiano);
    s.pianoOutOfGrid = &AddPiano(world, "PianoOutOfGrid", 2, groups.pianos);
    s._soundEffects = &Add<SoundEffects>(world, "SoundEffects");
    s._soundEffects->soundEffects =
        TessorinSoundEffects::Load(TessorinSoundEffects::ResourcePath, engine::Audio::of(world).mixer());
    s._gridMat = gridMaterial;
    s._player = &player;
    s._grid = scene.grid;
    s._puzzelPosition = &puzzlePosition;
    s._introService = &Add<IntroService>(world, "IntroService");
    s._cameraFader = &Add<CameraFader>(world, "CameraFader");
    s._levelViewVrui = &Add<LevelViewVrui>(world, "LevelViewVrui");
    s._levelViewVruiVol2 = &Add<LevelViewVrui>(world, "LevelViewVruiVol2");
    s._puzzleMovement = &Add<PuzzleMovement>(world, "PuzzleMovement");
    s._puzzleMovement->left = rig.left;
    s._puzzleMovement->right = rig.right;
    // Movement acts on the anchor, and the grid follows as its child; pointing this at the grid
    // would leave the anchor behind.
    s._puzzleMovement->puzzleAnchor = &puzzleAnchor.transform();
    s._puzzleMovement->puzzleGrabInput = &grabInput;
    s._inputManager = rig.inputManager;
    s._puzzleLoader = &Add<PuzzleLoader>(world, "PuzzleLoader");
    s._puzzleLoader->_puzzlePosition = &puzzlePosition;
    s._puzzleLoader->_grid = scene.grid;
    // The same slot ring that the puzzle position received, so a loaded puzzle's loose pieces and
    // later moves agree on the places.
    s._puzzleLoader->_piecesPositions = &slots;
    s._controllerSetup = rig.controllerSetup;
    s._piecePositionService = &Add<PiecePositionService>(world, "PiecePositionService");
    s._menuService = &Add<MenuService>(world, "MenuService");
    s._menuGroup = &Add<Tessorin::PageGroup>(world, "MenuGroup");
    s._calibration = &Add<Calibration>(world, "Calibration");
    // Uses the "Floor" layer, as do the piece shadows, the loose-piece slots and the menu angle;
    // renaming the layer means changing all of these.
    s._calibration->_snappableSurfaceLayer = world.layers().mask({"Floor"});
    s._recalibrationService = &Add<RecalibrationService>(world, "RecalibrationService");
    s._puzzleSongService = &Add<PuzzleSongService>(world, "PuzzleSongService");
    s._creditSong = &Add<CreditSong>(world, "CreditSong");
    s._optionsService = &Add<OptionsService>(world, "OptionsService");
    s._musicStateMachine = &Add<MusicStateMachine>(world, "MusicStateMachine");
    s._spectatorCam = &Add<SpectatorCamService>(world, "SpectatorCam");
    s._mixedRealityCamService = &Add<MixedRealityCamService>(world, "MixedRealityCam");
    s._colorThemeService = &Add<ColorThemeService>(world, "ColorThemeService");
    s._handTrackingDisclaimerService = &Add<HandTrackingDisclaimerService>(world, "HtDisclaimer");
    s._handOverlapService = &Add<HandOverlapService>(world, "HandOverlap");
    s._handOverlapService->_leftHand = rig.leftHandRenderer;
    s._handOverlapService->_rightHand = rig.rightHandRenderer;
    s._editorService = &Add<EditorService>(world, "EditorService");
    s._passthroughService = &Add<PassthroughService>(world, "Passthrough");
    s._undoService = &Add<Tessorin::UndoService>(world, "UndoService");
    s._sceneService = &Add<SceneService>(world, "SceneService");
    s._uiAngleService = &Add<UiAngleService>(world, "UiAngle");
    s._uiAngleService->_floor = world.layers().mask({"Floor"});
    s._sessionService = &Add<Tessorin::SessionService>(world, "SessionService");
    s._spatialAnchorService = &Add<SpatialAnchorService>(world, "SpatialAnchors");
    s._spawnTitleStep = &Add<SpawnTitleStep>(world, "SpawnTitleStep");
    // Filled in here because the title step is made long after the intro service.
    s._introService->_titleStep = s._spawnTitleStep;
    s._sceneCollisionService = &Add<SceneCollisionSolverService>(world, "SceneCollision");
    s._stateBehaviourInitializer = &Add<StateBehaviourInitializer>(world, "StateBehaviourInitializer");
    s._pieceCollection = &Add<PieceCollection>(world, "PieceCollection");
    // The grid and the two parents are the ones given to the saver and the finder, so a piece
    // moved between parents is seen alike by all of them.
    s._pieceCollection->_grid = scene.grid;
    s._pieceCollection->_worldPiecesParent = &piecesInSpace.transform();
    s._pieceCollection->_gridPiecesParent = &gridPieces.transform();
    // The loader and the finder were made before the collection, so they get it now, still ahead
    // of Setup's activation.
    s._puzzleLoader->_pieceCollection = s._pieceCollection;
    finder._pieceCollection = s._pieceCollection;
    // The hand holds its vacuum through a more general type, and only a Tessorin::PieceVacuum
    // takes the collection. The cast gives null for another kind and for a hand with no vacuum,
    // and both are passed over.
    for (HandFunctions* hand : {&player.hands->left, &player.hands->right})
        if (auto* vacuum = dynamic_cast<Tessorin::PieceVacuum*>(hand->pieceVacuum.get())) vacuum->pieceCollection = s._pieceCollection;
    // Recalibration needs the movement, position, pieces and calibration together, so it is wired
    // only once the last of them exists.
    s._recalibrationService->_puzzleMovement = s._puzzleMovement;
    s._recalibrationService->_puzzlePosition = &puzzlePosition;
    s._recalibrationService->_pieces = s._pieceCollection;
    s._recalibrationService->_calibration = s._calibration;
    // Set up in the second wave with the other State behaviours.
    Add<PieceNotePlayer>(world, "PieceNotePlayer").pieceCollection = s._pieceCollection;
    s._saveFilePresenter = &Add<SaveFilePresenter>(world, "SaveFilePresenter");
    s._warningMenu = &Add<WarningMenu>(world, "WarningMenu");
    s._keyboardController = &Add<KeyboardController>(world, "Keyboard");
    s.editorController = &Add<EditorController>(world, "EditorController");
    s.communityPuzzleController = &Add<CommunityPuzzleController>(world, "CommunityPuzzles");
    s._volumeService = &Add<VolumeService>(world, "VolumeService");
    // The mixer BuildMixer filled earlier; the volume parameters exposed there are the ones this
    // service can set by name.
    s._volumeService->_mixer = &engine::Audio::of(world).mixer();
    s._saveFileService = &Add<SaveFileService>(world, "SaveFileService");
    s._focusService = &Add<GameFocusService>(world, "GameFocusService");
    s._shortCuts = &Add<Shortcuts>(world, "Shortcuts");
    s._objectPools = &pools;
    s._stageDebugger = &Add<StageSetDebugger>(world, "StageSetDebugger");
    s._stateDebugger = &Add<StateDebugger>(world, "StateDebugger");
    // Comes last of the wiring because it reads the drawer's parents and the rig's finger tips and
    // passes on the piece collection, all of which must be in place.
    AddPlayViews(world, {scene.grid, &gridDrawer, gridMaterial, s._pieceCollection.get(), &detection, &snap, &plate, rig});
    // The last chance to change Setup before it starts: the hook sees every field filled, and
    // nothing it sets is overwritten here afterwards. An empty hook is skipped.
    if (overrides.beforeStart) overrides.beforeStart(s);
    // Starts the game proper, so wiring added below this line would come too late for whatever
    // Setup does on activation.
    root.setActive(true);
    // The result refers to components that live in the world, so it must not be used after that
    // world is gone.
    return scene;
}
