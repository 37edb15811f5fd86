// Pages through community puzzles. Stand-in: keeps the model.
#pragma once

#include "engine/core/Behaviour.h"

class CommunityLevelModel;

class CommunityPuzzleController : public engine::Behaviour {
public:
    void Setup(CommunityLevelModel* model) { _model = model; }
    bool IsSetup() const { return _model != nullptr; }

private:
    CommunityLevelModel* _model = nullptr;
};
