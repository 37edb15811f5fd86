/*
 * Tells the world's Audio when this listener becomes live and when it goes, holding Audio's lock
 * around each notice.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::engineEnabled() {
    Audio& audio = Audio::of(world());
    auto l = audio.lock();
    audio.listenerLive(*this);
}

void AudioListener::engineDisabled() {
    Audio& audio = Audio::of(world());
    auto l = audio.lock();
    audio.listenerGone(*this);
}

}  // namespace engine
