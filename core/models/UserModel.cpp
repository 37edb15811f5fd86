/*
 * Both setters store, then fire, then log, so listeners run before the log line appears.
 */
#include "core/models/UserModel.h"

#include "core/base/RandomUtils.h"
#include "engine/core/Log.h"

void UserModel::setUserName(const std::string& value) {
    if (value == _userName) return;
    // Listeners and the log get this cleaned name, never the raw text.
    _userName = RandomUtils::SanitizeString(value);
    OnUserNameChanged.fire(_userName);
    engine::log::info("[UserModel] setting username to " + _userName);
}

void UserModel::setId(std::uint64_t value) {
    if (value == _id) return;
    _id = value;
    OnIdChanged.fire(value);
    engine::log::info("[UserModel] setting userID to " + std::to_string(value));
}
