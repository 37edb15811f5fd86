// How a pool hides the instances nobody uses: switched off, or left on and parked far away
// (cheaper for objects whose enable and disable callbacks cost something).
#pragma once

enum class HideMethod : int { Disable = 0, Distance = 1 };

// The space a position is given in: world 0, an object's own (local) 1.
enum class PoolSpace : int { World = 0, Self = 1 };
