// Which hand: the vocabulary of input, grabbing and the editor's handedness command.
// Kept in the core so commands can carry it without the core depending on input.
#pragma once

enum class Hand : int { left = 0, right = 1 };
