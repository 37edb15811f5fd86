// Thickens the grid drawing's lines and dots while either hand is in a place to take hold
// of the whole puzzle, and thins them back when neither is. The factor multiplies the
// level's edge width and dot size, which the drawn lines and dots carry in their scale.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class PuzzleDetection;
namespace engine {
class Transform;
}

class GridInteractionView : public engine::Behaviour {
public:
    // Scene settings.
    engine::Ref<engine::Transform> _gridLines, _gridDots;  // parents of the drawn lines and dots
    engine::Ref<PuzzleDetection> _puzzleDetection;
    float _hoverOffWidth = 1.0f;
    float _hoverOnWidth = 1.3f;

    void SetLinesWidth(float width);
    bool InteractableHover(Hand hand);
    bool hovering() const { return _hovering; }

protected:
    void onFrame() override;

private:
    bool _hovering = false;
};
