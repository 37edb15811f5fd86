// Shows a piece's outline while a hand hovers or holds it. A grab by a tracked hand also
// plays the outline's thickness along a short curve once, ending at the usual thickness;
// a controller's grab shows the outline as it is.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "interaction/InteractionData.h"

class GrabAction;
class PieceView;
namespace Tessorin {
class CursorInteractions;
}

class PieceHoverEdgeView : public engine::Behaviour {
public:
    static constexpr float EdgeThickness = 0.001f;

    // Scene settings.
    engine::Ref<engine::SceneObject> _edgeWrapper;  // holds the outline
    engine::Ref<Tessorin::CursorInteractions> _interactions;
    engine::Ref<GrabAction> _grabAction;
    engine::AnimationCurve _grabAnimation = engine::AnimationCurve::Linear(0, 1, 1, 1);  // over 0..1
    float _grabAnimationDuration = 0.25f;                                                 // seconds

    void SetHovering(const Tessorin::InteractionData& data, bool value);
    void SetGrabbing(const Tessorin::InteractionData& data, bool value);
    bool hovered() const { return _hovered; }
    bool grabbed() const { return _grabbed; }

protected:
    void onStarted() override;
    void onFrame() override;

private:
    engine::Routine GrabAnimation();

    engine::Ref<PieceView> _pieceView;
    bool _hovered = false, _grabbed = false;
};
