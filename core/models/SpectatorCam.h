// Which camera onlookers see, and how wide it looks.
#pragma once

enum class SpectatorCam : int { none = 0, smooth = 1, orbital = 2, puzzleFirstPerson = 3, spectator = 4 };

// The spectator camera service turns these into 45/60/70/90 degrees, or orthographic
// sizes 0.25/0.3/0.4/0.8.
enum class SpectatorFieldOfView : int { narrow = 0, normal = 1, wide = 2, ultraWide = 3 };
