// A local date and time to the second, as puzzles and progress records keep it.
#pragma once

#include <chrono>

using DateTime = std::chrono::local_seconds;
