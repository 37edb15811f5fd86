// The named vibrations: a light tap, a harder tap, a double tap and a short fading alert.
#pragma once

enum class HapticType : int { tap = 0, hardTap = 1, tapTap = 2, fadeShort = 3 };
