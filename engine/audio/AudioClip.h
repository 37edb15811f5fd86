// A decoded sound: float samples, interleaved by channel, at the file's own rate. Loaded
// from the packaged resources (WAV, OGG or FLAC through libsndfile) or made from samples.
// Decoding happens once at load; playing a clip reads it and copies nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int channels, int frequency, std::vector<float> interleaved);

    // The packaged resource at `path` decoded; null, with the path logged, when it is
    // missing or undecodable.
    static std::shared_ptr<AudioClip> load(std::string_view path);
    // Bytes of an encoded file decoded; null when libsndfile cannot read them.
    static std::shared_ptr<AudioClip> decode(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& name() const { return _name; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }
    // Sample frames (one value per channel each).
    int samples() const { return _frames; }
    float length() const { return _frequency > 0 ? static_cast<float>(_frames) / _frequency : 0.f; }
    const std::vector<float>& data() const { return _data; }
    // The value of one channel at a frame; 0 outside the clip.
    float sample(int frame, int channel) const {
        return frame >= 0 && frame < _frames ? _data[static_cast<std::size_t>(frame) * _channels + channel] : 0.f;
    }
    // The first channel alone, one value per frame.
    std::vector<float> firstChannel() const;

private:
    std::string _name;
    int _channels;
    int _frequency;
    int _frames;
    std::vector<float> _data;
};

}  // namespace engine
