/*
 * Sets named values on materials, property blocks and the shader globals and checks that they read
 * back, that a second write replaces the first, and that a copied material is independent. The
 * globals are static and outlive a test, so the test that sets them clears them at its end.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

using namespace engine;

TEST(Material, PropertiesReadBackByName) {
    Material m("Unlit/Color", "Color");
    EXPECT_EQ(m.color(), Colors::white);
    m.setColor(Colors::red);
    m.setFloat("_TransitionFalloff", 0.25f);
    m.setVector("_Tiling", {0.18f, 0.18f, 0.4f, 0.4f});
    m.setTexture("_MainTex", "marble");
    m.setColor("_Color", Colors::blue);  // same name, replaced
    // color() and setColor() without a name work on "_Color", so the named write shows here.
    EXPECT_EQ(m.color(), Colors::blue);
    EXPECT_EQ(m.getColor("_Color"), Colors::blue);
    EXPECT_EQ(m.getFloat("_TransitionFalloff"), 0.25f);
    EXPECT_EQ(m.getVector("_Tiling"), Vector4(0.18f, 0.18f, 0.4f, 0.4f));
    EXPECT_EQ(m.getTexture("_MainTex"), "marble");
    EXPECT_TRUE(m.hasProperty("_Tiling"));
    EXPECT_FALSE(m.hasProperty("_OutlineColor"));
    // A name never set reads as zero instead of failing.
    EXPECT_EQ(m.getFloat("_Missing"), 0.f);
    // Two writes to "_Color" leave one entry.
    EXPECT_EQ(m.properties().colors().size(), 1u);
}

TEST(Material, InstancesAreIndependentCopies) {
    auto shared = std::make_shared<Material>("Standard", "marble");
    shared->setColor(Colors::green);
    auto copy = Material::instantiate(*shared);
    EXPECT_EQ(copy->name, "marble (Instance)");
    EXPECT_EQ(copy->color(), Colors::green);
    // Changed after copying, so a value shared between the two would show up in the source.
    copy->setColor(Colors::white);
    EXPECT_EQ(shared->color(), Colors::green);
}

TEST(Material, BlocksAndGlobals) {
    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.setColor("_Color", Colors::red);
    block.setVector("_Coordinate", {1, 2, 3, 0});
    EXPECT_EQ(block.getColor("_Color"), Colors::red);
    EXPECT_EQ(block.getVector("_Coordinate"), Vector4(1, 2, 3, 0));
    block.clear();
    EXPECT_TRUE(block.isEmpty());

    Shader::setGlobalVector("_leftHitPos", {1000, 1000, 1000, 0});
    Shader::setGlobalFloat("_leftDistance", 0.5f);
    Shader::setGlobalFloat("_leftDistance", 0.75f);
    EXPECT_EQ(Shader::getGlobalVector("_leftHitPos"), Vector4(1000, 1000, 1000, 0));
    EXPECT_EQ(Shader::getGlobalFloat("_leftDistance"), 0.75f);
    // "_leftDistance" was written twice but counts once; a float left behind by another test would
    // also be counted here.
    EXPECT_EQ(Shader::globalValues().floats().size(), 1u);
    Shader::clearGlobals();
    EXPECT_EQ(Shader::getGlobalFloat("_leftDistance"), 0.f);
}
