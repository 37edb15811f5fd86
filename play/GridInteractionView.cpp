#include "play/GridInteractionView.h"

#include "core/base/Globals.h"
#include "core/state/State.h"
#include "engine/core/Transform.h"
#include "play/PuzzleDetection.h"

bool GridInteractionView::InteractableHover(Hand hand) {
    PuzzleDetection* detection = _puzzleDetection.get();
    return detection && detection->OverGrabbablePuzzle(hand);
}

void GridInteractionView::onFrame() {
    const bool over = InteractableHover(Hand::left) || InteractableHover(Hand::right);
    if (over == _hovering) return;
    SetLinesWidth(over ? _hoverOnWidth : _hoverOffWidth);
    _hovering = over;
}

void GridInteractionView::SetLinesWidth(float width) {
    const State* s = State::instance();
    const float edge = s ? s->activeLevel.gridStyle.edgeWidth() : Globals::EdgeWidth;
    const float dot = s ? s->activeLevel.gridStyle.dotSize() : Globals::DotSize;
    if (engine::Transform* lines = _gridLines.get())
        for (std::size_t i = 0; i < lines->childCount(); ++i) {
            engine::Transform* line = lines->child(i);
            line->setLocalScale({edge * width, line->localScale().y, edge * width});
        }
    if (engine::Transform* dots = _gridDots.get())
        for (std::size_t i = 0; i < dots->childCount(); ++i) dots->child(i)->setLocalScale(engine::Vector3(dot * width));
}
