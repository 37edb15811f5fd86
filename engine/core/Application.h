// The application's own life: a quit request the frame loop honours after the current
// frame. Process-wide, like the engine call it mirrors; tests clear it.
#pragma once

namespace engine {

class Application {
public:
    static void quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }
    static void clearQuitRequest() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

}  // namespace engine
