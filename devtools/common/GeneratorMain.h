// The command line every resource generator takes, `NAME [--out RESOURCES]`, run from the
// repository root (RESOURCES defaults to resources): the generator writes into RESOURCES and
// the program says where, or prints why it could not.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace devtools {

// Writes into the resources folder; false, with `error` set, when a file cannot be written.
using WriteResources = std::function<bool(const std::filesystem::path& resources, std::string& error)>;

// The program's exit code: 0 written, 1 a write failed, 2 a wrong command line. `folder` is
// the sub-folder of RESOURCES the generator writes, named in the closing line.
int runGenerator(int argc, char** argv, const std::string& name, const std::string& folder, const WriteResources& write);

}  // namespace devtools
