// The one place the platform surfaces find this run's back ends (the headset back end,
// the store services, the analytics clients). The run owns each one and installs it for
// as long as it lives with an `Installed<T>` guard; a nested guard stands in for the
// outer one until it ends. A surface used while nothing is installed throws
// std::logic_error: a run installs its platform before the game touches it.
#pragma once

#include <stdexcept>

namespace platform {

template <class T>
class Installed {
public:
    explicit Installed(T& backend) : _previous(slot()) { slot() = &backend; }
    ~Installed() { slot() = _previous; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    static T& get() {
        if (!slot()) throw std::logic_error("[Installed] A platform surface was used with no back end installed");
        return *slot();
    }
    static bool any() { return slot() != nullptr; }

private:
    static T*& slot() {
        static T* installed = nullptr;
        return installed;
    }
    T* _previous;
};

// This run's `T`; throws when none is installed.
template <class T>
T& installed() {
    return Installed<T>::get();
}

}  // namespace platform
