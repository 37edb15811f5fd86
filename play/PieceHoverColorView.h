// Lights a placed piece while a hand hovers it: a piece drawn as one mesh glows a little,
// a piece drawn as cubes turns a shade brighter, and it goes back to its own colour when
// the hover ends or the piece leaves the grid. Loose pieces do not light up.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "interaction/InteractionData.h"

class PieceView;
namespace Tessorin {
class CursorInteractions;
}

class PieceHoverColorView : public engine::Behaviour {
public:
    static constexpr float HoverBrightness = 0.1f;

    // Scene settings.
    engine::Ref<Tessorin::CursorInteractions> _interactions;
    engine::Ref<PieceView> _pieceView;

    void SetHoverColor(const Tessorin::InteractionData& data);
    void SetNormalColor();
    void HandleOnGridChanged(bool onGrid);
    bool hovered() const { return _hovered; }

protected:
    void onStarted() override;

private:
    engine::Color _preHoverColor{1, 1, 1, 1};
    bool _hovered = false;
    engine::Color _meshHoverEmission{0.05f, 0.05f, 0.05f, 1};
    engine::Color _meshNoHoverEmission{0, 0, 0, 1};
};
