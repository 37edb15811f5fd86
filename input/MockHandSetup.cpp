/*
 * Creates the mock hand's object and, when a button template is named, places an instance under it
 * and sets up the button set found there.
 */
#include "input/MockHandSetup.h"

#include "core/base/TransformUtils.h"
#include "core/state/ScriptDefine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "input/ButtonSet.h"

void MockHandSetup::ForceSetup() {
    if (!ScriptDefine::MockVR()) return;
    engine::SceneObject& parent = object().createChild("MockHand");
    parent.transform().setLocalScale({2, 2, 2});
    // Stored before the early returns, so MockHandParent answers even when no buttons are made.
    _mockHandParent = &parent.transform();
    if (_buttonTemplate.empty()) return;
    engine::SceneObject* buttons = world().instantiate(_buttonTemplate, &parent.transform());
    if (!buttons) return;
    TransformUtils::ResetTransform(buttons->transform());
    if (ButtonSet* set = buttons->getComponentInChildren<ButtonSet>(true)) set->Setup(Hand::right, state());
}
