// The golden picture of the toolkit: two world-space buttons, one with its French and one
// with its Japanese label from the packaged table, their boxes made by their rectangles,
// drawn off-screen at 320 x 240 and compared with the committed PNG beside this test.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/localisation/Localisation.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/render_gl/OffscreenGl.h"
#include "tests/ui/UiWorld.h"
#include "ui/TextLocaliserUI.h"
#include "ui/shapes/AutoCubeUi.h"

using namespace engine;

using ButtonGolden = OffscreenGl;

TEST_F(ButtonGolden, AFrenchAndAJapaneseButtonMatchTheCommittedPicture) {
    // The box body is a mesh a fiftieth of a unit large, lying on its side: the box's
    // depth runs along its y.
    auto body = std::make_shared<Mesh>(primitives::cube());
    std::vector<Vector3> small = body->vertices();
    for (Vector3& v : small) v *= 0.02f;
    body->setVertices(std::move(small));
    body->recalculateBounds();
    auto bodyMaterial = std::make_shared<Material>("Standard", "button");
    bodyMaterial->setColor({0.18f, 0.32f, 0.62f, 1});

    SceneObject& canvas = world.createObject("Menu");
    Canvas::Create(canvas, {400, 300});
    const auto addButton = [&](float y, Language language) {
        test::UiButton b(world, &canvas.transform(), "Button");
        b.object->getComponent<RectTransform>()->setSizeDelta({280, 90});
        b.object->getComponent<RectTransform>()->setAnchoredPosition({0, y});
        auto& cube = b.object->addComponent<AutoCubeUi>();
        cube.height = 20;
        SceneObject& box = world.createObject("Body", &b.object->transform());
        box.transform().setLocalRotation(euler(90, 0, 0));
        box.addComponent<MeshFilter>().setSharedMesh(body);
        box.addComponent<MeshRenderer>().setSharedMaterial(bodyMaterial);
        cube.cube = &box.transform();
        SceneObject& text = world.createObject("Label", &b.object->transform());
        auto& rt = text.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {1, 1});
        rt.setSizeDelta({-20, -10});
        text.transform().setLocalPosition({0, 0, -20.5f});
        auto& label = text.addComponent<TextLabel>();
        label.setAlignment(TextAnchor::MiddleCenter);
        label.setBestFit(true, 10, 40);
        Localisation::setLanguage(language);
        label.setText(Localisation::GetLocalisedValue("ui_main_campaign"));
        label.setFamily(FontFamilyFor(language));
    };
    addButton(60, Language::French);
    addButton(-60, Language::Japanese);
    world.step(0.02f);  // the boxes lay themselves out

    auto& sun = world.createObject("Sun").addComponent<Light>();
    sun.transform().setRotation(euler(30, 20, 0));
    Graphics::of(world).settings().ambientLight = {0.4f, 0.4f, 0.45f, 1};
    auto& cam = world.createObject("Camera").addComponent<Camera>();
    cam.transform().setPositionAndRotation({0.13f, 0.09f, -0.32f}, lookRotation(Vector3(-0.13f, -0.09f, 0.32f)));
    cam.fieldOfView = 45;
    cam.nearClipPlane = 0.05f;
    cam.backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    cam.targetTexture = std::make_shared<RenderTexture>(320, 240);
    cam.render();

    Image picture;
    ASSERT_TRUE(Graphics::of(world).readPixels(*cam.targetTexture, picture));
    ExpectGoldenPicture(picture, std::filesystem::path(TESS_SOURCE_DIR) / "tests/ui/golden/buttons_fr_ja.png",
                        backend->renderer());
}
