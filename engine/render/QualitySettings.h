// The render quality level in use (an index into the project's quality levels; what each
// level holds is the back end's business). Process-wide, like the engine setting it mirrors.
#pragma once

namespace engine {

class QualitySettings {
public:
    static int level() { return _level; }
    static void setLevel(int level) { _level = level; }

private:
    static inline int _level = 0;
};

}  // namespace engine
