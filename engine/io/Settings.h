// Deployment settings the build must not carry: service hosts, webhook addresses,
// analytics keys. Looked up by key, first in the environment ("TESSORIN_" + the key in
// capitals, non-alphanumerics as '_': "communityHost" -> TESSORIN_COMMUNITYHOST), then
// in the settings file (a flat JSON object of strings: $TESSORIN_SETTINGS_FILE, else
// "settings.json" in the persistent data folder). Values are never logged. Tests set
// values directly; a set value wins over both sources. Set values and the read file belong
// to the current world (its context): a new world reads the sources afresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static std::optional<std::string> get(std::string_view key);
    static std::string get(std::string_view key, std::string_view fallback);

    static void set(std::string_view key, std::string_view value);
};

}  // namespace engine
