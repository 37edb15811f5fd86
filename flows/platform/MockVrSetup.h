// The desktop mock-VR build's adjustment: the player stands at (0, 1, 0) and the centre
// menu is shown. Made by start-up only with ScriptDefine::MockVR().
#pragma once

class MockVrSetup {
public:
    MockVrSetup();
};
