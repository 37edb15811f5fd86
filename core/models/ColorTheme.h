// The record of one visual theme. Stand-in: the name, the passthrough flag, the colours
// the user-interface toolkit reads, the grid drawing's unsolved and solved colours and the
// tracked hands' look.
#pragma once

#include <string>

#include "engine/math/Color.h"

class ColorTheme {
public:
    std::string name;
    bool usePassthrough = false;
    engine::Color puzzleBaseEdge{0.2f, 0.2f, 0.2f, 1};
    engine::Color uiTitle{0, 0, 0, 1};
    engine::Color uiWhiteAlphaAndroid{1, 1, 1, 0.6f};
    engine::Color gridUnsolved{1, 1, 1, 0.9f};
    engine::Color gridSolved{0.45f, 0.9f, 0.55f, 1};

    // The tracked hands: colours, how far a finger's colour and alpha blend toward what it
    // touches, the fill's alphas, the outline's widths and how fast all of it glides.
    float lerpDamp = 10.0f;
    engine::Color defaultColor{1, 1, 1, 1};
    engine::Color lowConfidenceColor{1, 0.35f, 0.35f, 1};
    engine::Color systemGestureColor{0.35f, 0.6f, 1, 1};
    engine::Color indexOverUiColor{0.45f, 0.8f, 1, 1};
    engine::Color defaultLineColor{1, 1, 1, 1};
    float fresnelPower = 2.0f;
    float defaultBlend = 0.0f, hoveringBlend = 0.6f, grabbingBlend = 1.0f;
    float defaultAlphaBlend = 0.0f, hoveringAlphaBlend = 0.5f, grabbingAlphaBlend = 1.0f, overUiAlphaBlend = 0.5f;
    float defaultAlpha = 0.6f, overUiAlpha = 0.3f, lowConfidenceAlpha = 0.2f;
    float defaultWidth = 0.001f, grabbingWidth = 0.002f, defaultWidthOverlay = 0.0015f, grabbingWidthOverlay = 0.003f;
};
