// The colour theme setting's values.
#pragma once

enum class ColorThemeType { light = 0, dark = 1, passThrough = 2, custom = 3 };
