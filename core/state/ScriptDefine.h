// Developer flags. All but MockVR are fixed when the game is compiled and off in this
// build. MockVR (the desktop mock build: mouse-driven hand, mock input and rig) is set
// per run, before start-up, by the desktop driver or a test; it is false by default.
#pragma once

struct ScriptDefine {
    static constexpr bool Dev = false;
    static constexpr bool Recorder = false;
    static constexpr bool Trailer = false;
    static bool MockVR() { return _mockVR; }
    static void SetMockVR(bool on) { _mockVR = on; }
    static constexpr bool ForceSteamVr = false;
    static constexpr bool VrDebug = false;
    static constexpr bool Playtest = false;

private:
    static inline bool _mockVR = false;
};
