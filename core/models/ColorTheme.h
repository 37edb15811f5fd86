// The record of one visual theme. Stand-in: only the name and the passthrough flag.
#pragma once

#include <string>

class ColorTheme {
public:
    std::string name;
    bool usePassthrough = false;
};
