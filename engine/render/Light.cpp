/*
 * Adds a light to its world's Graphics while enabled and removes it when disabled.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace engine {

void Light::engineEnabled() { Graphics::of(world()).lightLive(*this); }
void Light::engineDisabled() { Graphics::of(world()).lightGone(*this); }

}  // namespace engine
