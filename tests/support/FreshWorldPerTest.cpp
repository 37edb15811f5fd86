// Every test runs with a world of its own, made before the test and ended after it, so
// what a test leaves in the current world's context (the preference store, resource
// roots, random generator ...) never reaches the next one, and a test of plain data
// needs no world of its own. A test that makes its own worlds uses those (the newest one
// is current).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"

namespace {

class FreshWorldPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { _world = std::make_unique<engine::World>(); }
    void OnTestEnd(const testing::TestInfo&) override { _world.reset(); }

private:
    std::unique_ptr<engine::World> _world;
};

const bool kRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWorldPerTest);
    return true;
}();

}  // namespace
