// The button that holds a grab of the whole puzzle.
#pragma once

enum class GrabButton : int { trigger = 0, grip = 1, none = 2 };
