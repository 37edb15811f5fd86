// The ears of the world's spatial sound: spatial sources are heard from this object's
// place, panned by its right-hand axis. The last one to become live is the one heard;
// without one, the listener sits at the origin facing +z.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void engineEnabled() override;
    void engineDisabled() override;
};

}  // namespace engine
