/*
 * Builds the controller mesh from scaled cylinders and cubes and puts it on an object. Mesh
 * describes each part as a transform over one of two shared primitives and merges them in one step
 * at the end; Build hands the result to the object's filter and pairs it with a material. Nothing
 * is cached, so each Build makes its own mesh and material.
 */
#include "input/ControllerModel.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/math/Matrix.h"
#include "engine/math/Rotation.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

engine::Mesh ControllerModel::Mesh() {
    using engine::Vector3;
    // The parts hold pointers to these two meshes, so both must stay alive until combine has run.
    const engine::Mesh cylinder = engine::primitives::cylinder(12), cube = engine::primitives::cube();
    std::vector<engine::CombineInstance> parts;
    auto add = [&](const engine::Mesh& m, Vector3 at, Vector3 angles, Vector3 size) {
        parts.push_back({&m, 0, engine::trs(at, engine::euler(angles), size)});
    };
    add(cylinder, {0, -0.045f, -0.01f}, {-25, 0, 0}, {0.032f, 0.1f, 0.036f});  // handle
    add(cylinder, {0, 0.005f, 0.01f}, {-25, 0, 0}, {0.05f, 0.012f, 0.05f});    // face plate
    add(cylinder, {0, 0.017f, 0.012f}, {-25, 0, 0}, {0.01f, 0.012f, 0.01f});   // thumbstick
    add(cube, {0, -0.012f, 0.032f}, {20, 0, 0}, {0.014f, 0.022f, 0.01f});      // trigger
    add(cube, {0.014f, -0.05f, 0.0f}, {-25, 0, 0}, {0.008f, 0.03f, 0.02f});    // grip
    // The tracking ring: a band of blocks round the face plate.
    constexpr int kBlocks = 14;
    for (int i = 0; i < kBlocks; ++i) {
        const float a = 360.f * static_cast<float>(i) / kBlocks;
        const float rad = glm::radians(a);
        const Vector3 around(0.045f * std::cos(rad), 0.f, 0.045f * std::sin(rad));
        const engine::Quaternion tilt = engine::euler(-25, 0, 0);
        // Read from the right: scale the block, turn it by -a so that its thin x side points along
        // the radius, tilt it, then move it into place. The offset is tilted as well, so the ring
        // leans as one plane. Neighbouring centres lie about 0.020 apart (0.045 radius, 360/14
        // degrees), close to the 0.021 depth.
        parts.push_back({&cube, 0,
                         engine::translation(Vector3(0, 0.02f, 0.015f) + tilt * around) * engine::rotation(tilt) *
                             engine::rotation(engine::euler(0, -a, 0)) * engine::scaling({0.008f, 0.02f, 0.021f})});
    }
    engine::Mesh mesh("TouchController");
    mesh.combine(parts);
    return mesh;
}

void ControllerModel::Build(engine::SceneObject& root) {
    // An existing filter or renderer is reused, so building again on the same object replaces its
    // mesh and material.
    auto& filter = root.getComponent<engine::MeshFilter>() ? *root.getComponent<engine::MeshFilter>()
                                                          : root.addComponent<engine::MeshFilter>();
    filter.setMesh(std::make_shared<engine::Mesh>(Mesh()));
    auto& renderer = root.getComponent<engine::MeshRenderer>() ? *root.getComponent<engine::MeshRenderer>()
                                                              : root.addComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Standard", "TouchController");
    material->setColor(engine::Color{0.12f, 0.12f, 0.13f, 1.f});
    renderer.setSharedMaterial(material);
}
