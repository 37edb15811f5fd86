// An object kept by string id in a Collection. The collection writes the id when the
// entity is added; a new entity has an empty id.
#pragma once

#include <string>

class Entity {
public:
    virtual ~Entity() = default;
    std::string id;
};
