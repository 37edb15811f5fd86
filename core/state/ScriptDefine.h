// Developer flags. All but MockVR are fixed when the game is compiled and off in this
// build. MockVR (the desktop mock build: mouse-driven hand, mock input and rig) is set
// per run (in the world's context), before start-up, by the desktop driver or a test; it
// is false by default and without a world.
#pragma once

struct ScriptDefine {
    static constexpr bool Dev = false;
    static constexpr bool Recorder = false;
    static constexpr bool Trailer = false;
    static bool MockVR();
    // Sets the flag of the current world's run.
    static void SetMockVR(bool on);
    static constexpr bool ForceSteamVr = false;
    static constexpr bool VrDebug = false;
    static constexpr bool Playtest = false;
};
