// The record of one visual theme. Stand-in: the name, the passthrough flag and the
// colours the user-interface toolkit reads.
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
};
