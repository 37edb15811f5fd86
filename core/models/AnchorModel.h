// The spatial anchors loaded from or created on the headset, by key, and how far loading
// them has come. The anchor records themselves belong to the mixed-reality code.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/models/LoadingState.h"

class ObjectAnchor;

class AnchorModel {
public:
    LoadingState loading = LoadingState::loading;
    std::map<std::string, std::shared_ptr<ObjectAnchor>> anchors;
    std::vector<std::shared_ptr<ObjectAnchor>> debugAnchorsList;
};
