// The Pico build's user service: nothing to do on this platform, kept as an empty component.
#pragma once

#include "engine/core/Behaviour.h"

class PicoPlatformService : public engine::Behaviour {};
