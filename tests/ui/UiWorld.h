// Helpers of the toolkit tests: a sound-effects stand-in that records what plays, and a
// world-space button (listener, button, collider on the finger layer) under a canvas.
#pragma once

#include <string>
#include <vector>

#include "core/facades/ISoundEffects.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "interaction/CursorInteractions.h"
#include "ui/VrButton.h"

namespace test {

struct RecordedSounds final : ISoundEffects {
    std::vector<std::string> played;
    void PlaySnapOnGridTap(const engine::Vector3&) override { played.push_back("snap"); }
    void PlayGrabPiece(const engine::Vector3&) override { played.push_back("grab"); }
    void PlayGridPop(const engine::Vector3&) override { played.push_back("pop"); }
    void PlayCollision(const engine::Vector3&, float) override { played.push_back("collision"); }
    void PlayHoverTap(const engine::Vector3&) override { played.push_back("hover"); }
    void PlayClickTap(const engine::Vector3&) override { played.push_back("click"); }
    void Play(AudioClipName clip, const EffectOptions&) override { played.emplace_back(AudioClipNameToString(clip)); }
};

// A 40 x 40 mm button with its listener and a collider fingertips find.
struct UiButton {
    engine::SceneObject* object = nullptr;
    Tessorin::CursorInteractions* listener = nullptr;
    VrButton* button = nullptr;

    UiButton(engine::World& world, engine::Transform* parent, const std::string& name) {
        object = &world.createObject(name, parent);
        object->setLayer(world.layers().layer("UIFingerCollider"));
        object->addComponent<engine::RectTransform>().setSizeDelta({40, 40});
        object->addComponent<engine::BoxCollider>().setSize({40, 40, 10});
        listener = &object->addComponent<Tessorin::CursorInteractions>();
        button = &object->addComponent<VrButton>();
        button->cursorInteractions = listener;
    }
};

}  // namespace test
