/*
 * Gives a generator test its scratch folder and compares what was written there with the committed
 * files. The comparison walks the written tree alone, so a committed file without a written
 * counterpart is not reported.
 */
#include "tests/support/GeneratedFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tess {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id keeps runs from several checkouts at once apart.
ScratchFolder::ScratchFolder(const std::string& name)
    : _path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id and name may have left.
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

int expectSameFiles(const std::filesystem::path& written, const std::filesystem::path& committed, const std::string& hint) {
    int compared = 0;
    for (const auto& f : std::filesystem::recursive_directory_iterator(written)) {
        if (!f.is_regular_file()) continue;
        const auto rel = std::filesystem::relative(f.path(), written);
        const auto other = committed / rel;
        if (!std::filesystem::exists(other)) {
            ADD_FAILURE() << rel.string() << " is not committed: " << hint;
            continue;
        }
        // Not EXPECT_EQ: a failure would print both files.
        EXPECT_TRUE(readFile(f.path()) == readFile(other)) << rel.string() << " differs: " << hint;
        // Differing files count, missing ones don't: three written with one uncommitted gives 2.
        ++compared;
    }
    return compared;
}

}  // namespace tess
