/*
 * Defines one static handle, which starts out empty.
 */
#include "core/framework/SceneFinder.h"

engine::Ref<SceneFinder> SceneFinder::_singleton;
