// The colour theme in use, and whether a theme file found on the device overrides the
// player's choice. The theme record itself belongs to the menus.
#pragma once

#include <memory>
#include <string>

class ColorTheme;

class ColorThemeModel {
public:
    bool OverridingColorTheme = false;
    std::string LoadedThemeFileName;
    std::shared_ptr<ColorTheme> ActiveTheme;
};
