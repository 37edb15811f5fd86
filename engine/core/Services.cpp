#include "engine/core/Services.h"

namespace engine {

namespace detail {
std::size_t nextServiceId() {
    static std::size_t next = 0;
    return next++;
}
}  // namespace detail

void Services::clear() {
    while (!_owned.empty()) {
        const Owned last = _owned.back();
        _owned.pop_back();
        last.destroy(last.ptr);  // its destructor may still reach it and those made before it
        _slots[last.id] = nullptr;
    }
    _slots.clear();
}

}  // namespace engine
