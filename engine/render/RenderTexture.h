// An off-screen picture a camera can draw into and that can be read back into pixels
// (screenshots, shared puzzle pictures). Plain description: the back end makes and keeps
// the GPU side, keyed by `uid()`, which no other texture ever takes.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height, int depthBits = 24, int antiAliasing = 1)
        : width(width), height(height), depthBits(depthBits), antiAliasing(antiAliasing) {}
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const int width;
    const int height;
    const int depthBits;     // 0, 16, 24 or 32
    const int antiAliasing;  // samples per pixel (1: none)
    std::string name;

    std::uint64_t uid() const { return _uid; }

private:
    static std::uint64_t nextUid() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t _uid = nextUid();
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
