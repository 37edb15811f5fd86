// The game executable.
#include "engine/core/Log.h"

int main() {
    engine::log::info("[Main] Tessorin starting (headless)");
    engine::log::info("[Main] Tessorin stopped");
    return 0;
}
