// One controller's state record as the OpenVR runtime of PC headsets reports it.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

struct OpenVrControllerState {
    std::uint32_t packetNum = 0;
    std::uint64_t buttonPressed = 0;
    std::uint64_t buttonTouched = 0;
    struct Axis {
        float x = 0.0f, y = 0.0f;
    };
    std::array<Axis, 5> axes{};
};

}  // namespace platform
