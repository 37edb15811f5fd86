// The room read from the headset: the floor outline's corners, the wall height, and how
// often in a row the player refused the room-data permission.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "platform/headset/Permissions.h"

class SceneModel {
public:
    engine::Event<> SpatialDataPermissionDeniedCountChanged;

    std::vector<engine::Vector3> roomCorners;
    float roomHeight = 0.0f;

    int spacialDataPermissionDeniedCount() const { return _spacialDataPermissionDeniedCount; }
    void setSpacialDataPermissionDeniedCount(int value) {
        if (value == _spacialDataPermissionDeniedCount) return;
        _spacialDataPermissionDeniedCount = value;
        SpatialDataPermissionDeniedCountChanged.fire();
    }

    bool HasValidRoom() const { return roomCorners.size() > 2; }

    // Asks the headset each time; nothing is stored.
    static bool UserGaveSpatialDataPermission() { return platform::Permissions::hasPermission(platform::ScenePermission); }

    // The box around the corners; fewer than two corners give an empty box at the origin.
    engine::Bounds cornerBounds() const {
        if (roomCorners.size() < 2) return {};
        engine::Vector3 mn(99999.0f), mx(-99999.0f);
        for (const engine::Vector3& p : roomCorners) {
            mn = glm::min(mn, p);
            mx = glm::max(mx, p);
        }
        return engine::Bounds::fromMinMax(mn, mx);
    }

private:
    int _spacialDataPermissionDeniedCount = 0;
};
