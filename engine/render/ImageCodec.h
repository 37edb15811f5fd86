// PNG and JPEG for pictures in memory: encoding what render targets read back into (on
// libpng and libjpeg-turbo) and decoding PNG textures. Failures return false and leave
// the output empty; the caller logs what it was working on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine::ImageCodec {

bool encodePng(const Image& image, std::vector<std::uint8_t>& out);
// Alpha is dropped; `quality` 1..100.
bool encodeJpeg(const Image& image, int quality, std::vector<std::uint8_t>& out);
// Any PNG (grey, palette, 16-bit...) comes out as 8-bit RGBA; `why` says what failed.
bool decodePng(const std::vector<std::uint8_t>& bytes, Image& out, std::string& why);
// Encodes as PNG and writes the file (through a temporary file renamed over it).
bool savePng(const Image& image, const std::filesystem::path& file);

}  // namespace engine::ImageCodec
