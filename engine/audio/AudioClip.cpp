/*
 * Decodes encoded sound bytes into interleaved float samples through libsndfile. Loading fetches a
 * resource's bytes and hands them to decode(), which lets the library read them from memory
 * through a small cursor and a table of callbacks. The constructor then settles the frame count
 * that every later read is checked against. Failures come back as null; only load() logs them,
 * because it knows the path.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

// libsndfile reads from memory through these callbacks.
struct MemoryFile {
    // A borrowed view, not a copy: the bytes must outlive the sf_close() call in decode().
    std::span<const std::uint8_t> bytes;
    sf_count_t at = 0;
};

sf_count_t fileLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

// The target is clamped to the data, so the cursor never leaves 0..size. With 100 bytes, SEEK_END
// with offset -10 lands on 90, and SEEK_SET with 150 lands on 100.
sf_count_t fileSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->at + offset : size + offset;
    f->at = std::clamp<sf_count_t>(to, 0, size);
    return f->at;
}

// Near the end it hands out fewer bytes than asked for, and 0 once the cursor reaches the end.
sf_count_t fileRead(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const sf_count_t n = std::min(count, static_cast<sf_count_t>(f->bytes.size()) - f->at);
    if (n <= 0) return 0;
    std::memcpy(out, f->bytes.data() + f->at, static_cast<std::size_t>(n));
    f->at += n;
    return n;
}

sf_count_t fileWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t fileTell(void* user) { return static_cast<MemoryFile*>(user)->at; }

}  // namespace

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved)
    : _name(std::move(name)),
      _channels(std::max(1, channels)),
      _frequency(std::max(1, frequency)),
      _frames(static_cast<int>(interleaved.size() / static_cast<std::size_t>(_channels))),
      _data(std::move(interleaved)) {
    // Drops an incomplete last frame: 7 values in 2 channels make 3 frames and keep 6 values.
    _data.resize(static_cast<std::size_t>(_frames) * _channels);
}

std::shared_ptr<AudioClip> AudioClip::decode(std::string name, std::span<const std::uint8_t> bytes) {
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{fileLength, fileSeek, fileRead, fileWrite, fileTell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) return nullptr;
    std::vector<float> data;
    if (info.channels > 0 && info.frames > 0) {
        data.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
        const sf_count_t got = sf_readf_float(sf, data.data(), info.frames);
        // Fewer frames may be decoded than the header announced, so the buffer shrinks to what was
        // really read.
        data.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * static_cast<std::size_t>(info.channels));
    }
    sf_close(sf);
    // Tested after sf_close() so that the handle is released on this path too.
    if (info.channels <= 0 || info.samplerate <= 0) return nullptr;
    return std::make_shared<AudioClip>(std::move(name), info.channels, info.samplerate, std::move(data));
}

std::shared_ptr<AudioClip> AudioClip::load(std::string_view path) {
    const auto bytes = Resources::loadBytes(path);
    if (!bytes) {
        log::error("[AudioClip] Clip not found: " + std::string(path));
        return nullptr;
    }
    const auto slash = path.find_last_of('/');
    auto clip = decode(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), *bytes);
    if (!clip) log::error("[AudioClip] Clip could not be decoded: " + std::string(path));
    return clip;
}

std::vector<float> AudioClip::firstChannel() const {
    std::vector<float> out(static_cast<std::size_t>(_frames));
    for (int i = 0; i < _frames; ++i) out[static_cast<std::size_t>(i)] = sample(i, 0);
    return out;
}

}  // namespace engine
