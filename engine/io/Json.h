// The JSON tree every reader and writer uses: members keep their order and numbers are
// 32-bit floats, so a float written out reads back the same and 0.1f is written "0.1".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

}  // namespace engine
