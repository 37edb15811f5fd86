// Build flags, fixed when the game is compiled. All are off in this build; MockVR would
// take the desktop mock path of start-up, the others switch developer tools.
#pragma once

struct ScriptDefine {
    static constexpr bool Dev = false;
    static constexpr bool Recorder = false;
    static constexpr bool Trailer = false;
    static constexpr bool MockVR = false;
    static constexpr bool ForceSteamVr = false;
    static constexpr bool VrDebug = false;
    static constexpr bool Playtest = false;
};
