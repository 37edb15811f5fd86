// Every test runs with a world of its own, made before the test and ended after it, so
// what a test leaves in the current world's context (the preference store, resource
// roots, random generator ...) never reaches the next one, and a test of plain data
// needs no world of its own. A test that makes its own worlds uses those (the newest one
// is current).
// Each test also has an empty data folder of its own as the default (XDG_DATA_HOME, which
// the engine reads for it), so a test that forgets its TempPersistentData still never
// reads or writes the player's own saves and preferences.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/core/World.h"

namespace {

class FreshWorldPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        _data = std::filesystem::temp_directory_path() /
                ("tessorin-test-" + std::to_string(::getpid()) + "-" + std::to_string(++_tests));
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
        std::filesystem::create_directories(_data, ec);
        ::setenv("XDG_DATA_HOME", _data.c_str(), 1);
        _world = std::make_unique<engine::World>();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        _world.reset();  // what it writes as it ends lands in the test's folder
        std::error_code ec;
        std::filesystem::remove_all(_data, ec);
    }

private:
    std::unique_ptr<engine::World> _world;
    std::filesystem::path _data;
    int _tests = 0;
};

const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorldPerTest);
    return true;
}();

}  // namespace
