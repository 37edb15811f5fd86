// Plays one clip at a time into a mixer group: play, stop, pause, loop, volume, pitch and
// play position; spatial sources sound from their object's place, quieter with distance
// from the listener (full within minDistance, falling as minDistance / distance, silent
// beyond maxDistance) and panned to its side. A source plays only while it is live;
// disabling it stops it. Each call takes the world's mixing lock briefly; nothing
// allocates once the source is live.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class Audio;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return _clip; }
    // 0..1.
    void setVolume(float volume);
    float volume() const { return _volume; }
    // Playback speed and pitch together, 0..4.
    void setPitch(float pitch);
    float pitch() const { return _pitch; }
    void setLoop(bool loop);
    bool loop() const { return _loop; }
    // Null sends to the mixer's master group.
    void setOutputGroup(const AudioMixerGroup* group);
    const AudioMixerGroup* outputGroup() const { return _group; }
    void setSpatial(bool spatial);
    bool spatial() const { return _spatial; }
    void setDistances(float minDistance, float maxDistance);

    // From the beginning (or from the position set while stopped); ignored while not live.
    void play();
    void stop();
    void pause();
    void unPause();
    // Playing and not paused.
    bool isPlaying() const;
    // Play position in seconds of the clip.
    float time() const;
    void setTime(float seconds);

protected:
    void engineEnabled() override;
    void engineDisabled() override;

private:
    friend class Audio;
    // Writes the settings into the voice; needs the lock.
    void apply();
    // The same, taking the lock; nothing while not live.
    void update();

    std::shared_ptr<AudioClip> _clip;
    const AudioMixerGroup* _group = nullptr;
    float _volume = 1, _pitch = 1;
    float _minDistance = 1, _maxDistance = 500;
    bool _loop = false, _spatial = false;
    double _startAt = 0;
    int _voice = -1;
    Audio* _audio = nullptr;
};

}  // namespace engine
