// Component look-ups on an object tree with inactive branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using engine::SceneObject;
using engine::World;

namespace {

// Carries a label so that the order of a search result can be compared as plain strings.
struct Named : engine::Behaviour {
    explicit Named(std::string n) : label(std::move(n)) {}
    std::string label;
};
// Derives from Named, so a search for Named finds it as well, while a search for Special skips the
// plain ones.
struct Special : Named {
    using Named::Named;
};

std::vector<std::string> labels(const std::vector<Named*>& found) {
    std::vector<std::string> out;
    for (const Named* n : found) out.push_back(n->label);
    return out;
}

// root(root) -> a(a, inactive) -> a1(a1)
//            -> b(b)           -> b1(b1 special)
struct Tree {
    // Members are initialised in declaration order, so the world has to stay first and each parent
    // above its children.
    World world;
    SceneObject& root = world.createObject("root");
    SceneObject& a = root.createChild("a");
    SceneObject& a1 = a.createChild("a1");
    SceneObject& b = root.createChild("b");
    SceneObject& b1 = b.createChild("b1");
    Tree() {
        root.addComponent<Named>("root");
        a.addComponent<Named>("a");
        a1.addComponent<Named>("a1");
        b.addComponent<Named>("b");
        b1.addComponent<Special>("b1");
        // Switches off one object but takes two out of the default searches: "a1" keeps its own
        // flag and is inactive through its parent.
        a.setActive(false);
    }
};

// The object search from the root and the world-wide search must agree on order: a whole branch is
// finished before the next sibling, so "a1" comes before "b".
TEST(Lookups, ChildrenAreSearchedDepthFirstParentsBeforeChildren) {
    Tree t;
    struct Case {
        bool includeInactive;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {false, {"root", "b", "b1"}},
        {true, {"root", "a", "a1", "b", "b1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labels(t.root.getComponentsInChildren<Named>(c.includeInactive)), c.expected)
            << "includeInactive " << c.includeInactive;
        EXPECT_EQ(labels(t.world.findObjectsOfType<Named>(c.includeInactive)), c.expected)
            << "world, includeInactive " << c.includeInactive;
    }
    // The inactive flag applies to the starting object too, so a search from "a" is empty unless
    // inactive objects are asked for.
    EXPECT_EQ(t.a.getComponentInChildren<Named>(), nullptr) << "an inactive start finds nothing";
    EXPECT_EQ(t.a.getComponentInChildren<Named>(true)->label, "a");
    EXPECT_EQ(t.root.getComponentInChildren<Special>()->label, "b1");
    EXPECT_EQ(t.world.findObjectOfType<Special>()->label, "b1");
}

TEST(Lookups, ParentsAreSearchedNearestFirst) {
    Tree t;
    EXPECT_EQ(t.b1.getComponentInParent<Named>()->label, "b1") << "self first";
    EXPECT_EQ(t.b1.getComponentInParent<Special>()->label, "b1");
    t.b1.getComponent<Special>()->destroy();
    // Destruction waits for the end of a step; without it the search below would still find "b1"
    // instead of moving up to "b".
    t.world.step(0.02f);
    EXPECT_EQ(t.b1.getComponentInParent<Named>()->label, "b");
    // From "a1" the search passes over both "a1" and "a" and ends at the root, the nearest active
    // object.
    EXPECT_EQ(t.a1.getComponentInParent<Named>()->label, "root") << "inactive objects are skipped";
    EXPECT_EQ(t.a1.getComponentInParent<Named>(true)->label, "a1");
}

TEST(Lookups, LayersHaveNamesAndMasks) {
    World w;
    EXPECT_EQ(w.layers().layer("Piece"), 8);
    EXPECT_EQ(w.layers().name(0), "Default");
    // Each known name sets the bit of its layer: 8 for "Piece" and 5 for "UI", which gives 256 +
    // 32 = 288. The unknown name adds no bit and does not spoil the others.
    EXPECT_EQ(w.layers().mask({"Piece", "UI", "nonesuch"}), (1u << 8) | (1u << 5));
    engine::log::Capture log;
    SceneObject& o = w.createObject("o");
    // An index outside the range is refused with a log entry, and the object keeps the layer it
    // had, here 0.
    o.setLayer(32);
    EXPECT_EQ(o.layer(), 0);
    EXPECT_TRUE(log.contains("out of range"));
}

}  // namespace
