// The golden picture of text: a French label with a check mark and a Japanese label
// with a bold run, on a world-space canvas, drawn off-screen at 320 x 240 and compared
// with the committed PNG beside this test (ExpectGoldenPicture).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/render_gl/OffscreenGl.h"

using namespace engine;

using TextGolden = OffscreenGl;

TEST_F(TextGolden, AFrenchAndAJapaneseLabelMatchTheCommittedPicture) {
    SceneObject& canvas = world.createObject("canvas");
    Canvas::Create(canvas, {320, 240});
    const auto addLabel = [&](const char* text, FontFamily family, Vector2 at, TextAnchor alignment, Color color) {
        SceneObject& o = world.createObject("label", &canvas.transform());
        auto& rt = o.addComponent<RectTransform>();
        rt.setSizeDelta({280, 90});
        rt.setAnchoredPosition(at);
        auto& label = o.addComponent<TextLabel>();
        label.setText(text);
        label.setFamily(family);
        label.setAlignment(alignment);
        label.setBestFit(true, 10, 36);
        label.setColor(color);
    };
    addLabel("Réglages enregistrés ✓ <i>à l'instant</i>", FontFamily::Latin, {0, 55}, TextAnchor::MiddleLeft,
             {1, 1, 1, 1});
    addLabel("<b>設定</b>を保存しました", FontFamily::Cjk, {0, -55}, TextAnchor::MiddleCenter, {1.f, 0.85f, 0.3f, 1});

    auto& cam = world.createObject("camera").addComponent<Camera>();
    cam.transform().setPositionAndRotation({0, 0, -0.3f}, lookRotation({0, 0, 1}));
    cam.fieldOfView = 45;
    cam.nearClipPlane = 0.05f;
    cam.backgroundColor = {0.08f, 0.09f, 0.12f, 1};
    cam.targetTexture = std::make_shared<RenderTexture>(320, 240);
    cam.render();

    Image picture;
    ASSERT_TRUE(Graphics::of(world).readPixels(*cam.targetTexture, picture));
    ExpectGoldenPicture(picture, std::filesystem::path(TESS_SOURCE_DIR) / "tests/render_gl/golden/text_labels.png",
                        backend->renderer());
}
