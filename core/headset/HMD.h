// Headset models and VR runtimes, as headset detection names them.
#pragma once

#include <string_view>

enum class HMD : int {
    vive = 0, index = 1, wmr = 2, odyssey = 3, rift = 4, riftS = 5, link = 6, quest = 7, quest2 = 8,
    quest3 = 9, cambria = 10, none = 11, picoNeo = 12, undefined = 13, picoNeo4 = 14,
};

enum class SDK : int { steamVR = 0, oculus = 1, pico = 2, openXr = 3, undefined = 4 };

std::string_view ToString(HMD hmd);
std::string_view ToString(SDK sdk);
