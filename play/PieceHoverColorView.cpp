/*
 * Turns hover and grid-change events into one lit state, switched on by SetHoverColor and off by
 * SetNormalColor. The hovered flag makes a repeated call do nothing, and the colour saved on entry
 * is what the exit writes back for a piece without a mesh.
 */
#include "play/PieceHoverColorView.h"

#include <algorithm>

#include "core/base/Colorx.h"
#include "interaction/CursorInteractions.h"
#include "play/PieceView.h"

void PieceHoverColorView::onStarted() {
    if (Tessorin::CursorInteractions* listener = _interactions.get()) {
        connections() += listener->OnHoverOn.subscribe([this](const Tessorin::InteractionData& d) { SetHoverColor(d); });
        connections() += listener->OnHoverOff.subscribe([this](const Tessorin::InteractionData&) { SetNormalColor(); });
    }
    if (PieceView* view = _pieceView.get())
        connections() += view->OnGridChanged.subscribe([this](bool onGrid) { HandleOnGridChanged(onGrid); });
}

void PieceHoverColorView::SetHoverColor(const Tessorin::InteractionData&) {
    PieceView* view = _pieceView.get();
    // A second hover-on must stop here, or the brightened colour would be saved as the one to
    // restore.
    if (_hovered || !view || !view->onGrid()) return;
    _hovered = true;
    _preHoverColor = view->color();
    if (view->hasMesh()) {
        view->SetMeshEmission(_meshHoverEmission);
        return;
    }
    HSBColor c = HSBColor::FromColor(_preHoverColor);
    // Caps at full brightness: 0.95 becomes 1.0, not 1.05.
    c.b = std::min(1.0f, c.b + HoverBrightness);
    view->SetColor(c.ToColor());
}

void PieceHoverColorView::SetNormalColor() {
    PieceView* view = _pieceView.get();
    if (!_hovered || !view) return;
    _hovered = false;
    if (view->hasMesh()) view->SetMeshEmission(_meshNoHoverEmission);
    else view->SetColor(_preHoverColor);
}

void PieceHoverColorView::HandleOnGridChanged(bool onGrid) {
    if (!onGrid) SetNormalColor();
}
