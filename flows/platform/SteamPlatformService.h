// The user service of the PC store build: sets no user data; its routine only waits a frame.
#pragma once

class State;

class SteamPlatformService {
public:
    explicit SteamPlatformService(State& state);

private:
    State* _state;
};
