// Draws the soft drop-shadow image laid under loose pieces: a black disc whose opacity
// falls smoothly from the middle to nothing at the rim, so the image's square corners
// never show. Fixed numbers only, so the same program draws the same pixels.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace shadowgen {

inline constexpr int Size = 128;
inline constexpr const char* ResourcePath = "Textures/DropShadow";

engine::Image DropShadow();
// Writes <resources>/Textures/DropShadow.png. False, with `error` set, when it cannot.
bool writeAll(const std::filesystem::path& resources, std::string& error);

}  // namespace shadowgen
