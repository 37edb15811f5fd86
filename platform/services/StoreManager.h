// Stand-in for the PC store platform's client: enabled by start-up on that platform only;
// initialised when enabled and the store client is running.
#pragma once

namespace platform {

class StoreManager {
public:
    static void setEnabled(bool enabled);
    static bool enabled();
    static bool initialized();
};

}  // namespace platform
