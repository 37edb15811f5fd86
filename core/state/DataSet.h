// The record that says which build this is and carries the packaged text of the main
// campaign's stage set. One per build, filled by the scene.
#pragma once

#include <string>

#include "core/state/BuildType.h"

struct DataSet {
    BuildType buildType = BuildType::full;
    std::string stageSet;  // stage-set JSON of volume one
};
