// Where a level comes from.
#pragma once

namespace Tessorin {

enum class Category { main = 0, playtest = 1, daily = 2, custom = 3 };

}  // namespace Tessorin
