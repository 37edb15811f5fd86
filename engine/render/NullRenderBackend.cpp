/*
 * Draws nothing, but keeps a copy of the last submitted frame for queries. It also remembers each
 * target's latest solid clear across frames, and readPixels() answers from that record alone.
 */
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::submit(const RenderFrame& frame) {
    _draws.assign(frame.draws.begin(), frame.draws.end());
    _cameras.assign(frame.cameras.begin(), frame.cameras.end());
    _lights.assign(frame.lights.begin(), frame.lights.end());
    _settings = frame.settings;
    if (frame.globals)
        _globals = *frame.globals;
    else
        _globals.clear();
    for (const CameraView& c : frame.cameras) {
        // Such a camera leaves the target's earlier record in place.
        if (!c.target || c.clearFlags != CameraClearFlags::SolidColor) continue;
        Cleared entry{c.target->uid(), c.target->width, c.target->height, c.background};
        bool found = false;
        for (Cleared& e : _cleared)
            if (e.target == entry.target) {
                // One record per target: a later camera replaces the colour and size of an earlier
                // one.
                e = entry;
                found = true;
            }
        if (!found) _cleared.push_back(entry);
    }
    ++_frames;
}

// Fills the whole image with the clear colour, whatever was drawn; a target with no recorded clear
// returns false and leaves `out` untouched.
bool NullRenderBackend::readPixels(const RenderTexture& target, Image& out) {
    for (const Cleared& e : _cleared)
        if (e.target == target.uid()) {
            out = Image(e.width, e.height);
            out.fill(e.color);
            return true;
        }
    return false;
}

// The pointers lead into the stored draws and hold only until the next submit().
std::vector<const DrawItem*> NullRenderBackend::drawsOf(const void* source) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& d : _draws)
        if (d.source == source) out.push_back(&d);
    return out;
}

std::vector<const DrawItem*> NullRenderBackend::drawsSeenBy(const CameraView& camera) const {
    std::vector<const DrawItem*> out;
    for (const DrawItem& d : _draws)
        if (camera.sees(d.layer)) out.push_back(&d);
    return out;
}

}  // namespace engine
