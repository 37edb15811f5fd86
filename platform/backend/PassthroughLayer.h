// One passthrough layer: the headset's camera view of the room drawn behind or over the
// game, with an enabled flag, an opacity and a colour map of brightness, contrast and
// saturation. The game writes it; the back end keeps it, with a count of every write
// for tests to read.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class PassthroughLayer {
public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    float opacity() const { return _opacity; }
    void setOpacity(float opacity);
    // Colour-map editor values, passed through unchanged.
    float colorMapBrightness() const { return _brightness; }
    void setColorMapBrightness(float value);
    float colorMapContrast() const { return _contrast; }
    void setColorMapContrast(float value);
    float colorMapSaturation() const { return _saturation; }
    void setColorMapSaturation(float value);

    // Every value the enabled flag was given, in order (for tests).
    const std::vector<bool>& enabledHistory() const { return _enabledHistory; }
    // Number of writes of any value.
    std::uint64_t writes() const { return _writes; }

private:
    bool _enabled = false;
    float _opacity = 1.0f;
    float _brightness = 0.0f;
    float _contrast = 0.0f;
    float _saturation = 0.0f;
    std::vector<bool> _enabledHistory;
    std::uint64_t _writes = 0;
};

}  // namespace platform
