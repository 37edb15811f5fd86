// Puts the player's rig back so that the head stands above the world origin at its own
// height, looking along the world's forward axis.
#pragma once

class RecenterWrapper {
public:
    RecenterWrapper() = delete;
    static void Recenter();
    // The rig root's local pose back to zero and identity; nothing without a rig root.
    static void ResetAdjustments();
};
