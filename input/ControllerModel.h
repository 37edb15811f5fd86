// The touch controller the player sees while using controllers, made in code: a handle
// tilted back under a tracking ring, a face plate with a thumbstick, and trigger and grip
// buttons, all in one mesh (one sub-mesh) about the controller's origin.
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

class ControllerModel {
public:
    static engine::Mesh Mesh();
    // Gives `root` a filter with the mesh and a renderer with a dark standard material.
    static void Build(engine::SceneObject& root);
};
