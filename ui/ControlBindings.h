// Small components that bind a control to scene objects: a button showing or hiding an
// object, a toggle showing (or hiding) one while it is on, two buttons swapping two
// panels, colour and material swatches, the colour palette hidden while hands are
// tracked, and a grabbed handle hiding a hint or snapping back on release.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

class VrButton;
class VrToggle;
class MaterialSwapEffect;
namespace engine {
class Renderer;
class SceneObject;
}  // namespace engine
class GrabAction;

class ButtonActivator : public engine::Behaviour {
public:
    engine::Ref<VrButton> vrButton;
    engine::Ref<engine::SceneObject> targetGo;
    bool goOn = true;

protected:
    void onStarted() override;
};

// Shows `_target` exactly while the toggle on this object is on.
class ToggleActivator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<VrToggle> _toggle;

protected:
    void onStarted() override;
};

// Hides `_target` exactly while the toggle is on; bound when created.
class ToggleDeactivator : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<VrToggle> _toggle;

protected:
    void onCreated() override;
};

class TwoButtonToggle : public engine::Behaviour {
public:
    engine::Ref<VrButton> buttonA, buttonB;
    engine::Ref<engine::SceneObject> panelA, panelB;
    void TogglePanels(bool aVisible);

protected:
    void onStarted() override;
};

class UiColor : public engine::Behaviour {
public:
    engine::Event<engine::Color, bool> OnSelect;
    engine::MaterialPtr color;
    engine::Color matColor{1, 1, 1, 1};
    engine::Ref<engine::Renderer> blob, cube;
    engine::Ref<VrToggle> toggle;

protected:
    void onStarted() override;
    void onFrame() override;

private:
    engine::Color CubeColor() const;
    void SetColor(engine::Renderer* r, engine::Color c);
};

class UiMaterial : public engine::Behaviour {
public:
    engine::Event<const std::string&> OnSelect;
    engine::Ref<MaterialSwapEffect> materialSwapEffect;
    std::string materialKey;
    engine::Ref<engine::Renderer> blob;
    engine::Ref<VrToggle> toggle;

protected:
    void onStarted() override;
};

class ColorPaletteView : public engine::Behaviour {
public:
    engine::Ref<VrToggle> targetToggle;

protected:
    void onFrame() override;
    void onDisabled() override;

private:
    void TurnOff();
};

class HideWhenGrabbed : public engine::Behaviour {
public:
    int grabsUntilHide = 1;
    engine::Ref<GrabAction> _grabaction;
    engine::Ref<engine::SceneObject> _hideTarget;
    int grabs() const { return _grabs; }

protected:
    void onStarted() override;

private:
    int _grabs = 0;
};

class SnapToTargetOnRelease : public engine::Behaviour {
public:
    engine::Ref<GrabAction> grabAction;
    engine::Ref<engine::Transform> target;

protected:
    void onStarted() override;
};
