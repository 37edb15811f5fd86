#include "engine/core/Event.h"

namespace engine::detail {

void reportHandlerFailure(const char* what) {
    log::error(std::string("[Event] handler failed: ") + what);
}

}  // namespace engine::detail
