// The fingers of a hand, as hand tracking and the pinch queries name them.
#pragma once

enum class Finger : int { thumb = 0, index = 1, middle = 2, ring = 3, pinky = 4 };

constexpr int kFingerCount = 5;
