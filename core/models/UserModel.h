// The logged-in platform user: a cleaned user name (also the author of custom puzzles)
// and the platform's user id. Setters fire only on a change and log the new value.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

class UserModel {
public:
    engine::Event<const std::string&> OnUserNameChanged;
    engine::Event<std::uint64_t> OnIdChanged;

    const std::string& userName() const { return _userName; }
    // The raw text is compared with the stored, cleaned name, so a text that cleaning
    // changes fires again on every set.
    void setUserName(const std::string& value);

    std::uint64_t id() const { return _id; }
    void setId(std::uint64_t value);

private:
    std::string _userName = "unknown";
    std::uint64_t _id = 0;
};
