// The client of the game's web services; keeps the State for the services that call it.
#pragma once

class State;

class ApiService {
public:
    void Setup(State& state) { _state = &state; }
    State* state() const { return _state; }

private:
    State* _state = nullptr;
};
