// An entity with a Progress that tells its listeners when it changes (levels, stages).
#pragma once

#include "core/base/Entity.h"
#include "core/base/Progress.h"
#include "engine/core/Event.h"

class UnlockableEntity : public Entity {
public:
    engine::Event<Progress> ProgressChanged;

    Progress progress() const { return _progress; }
    // A value equal to the stored one does nothing; otherwise stores, then fires.
    void setProgress(Progress value) {
        if (value == _progress) return;
        _progress = value;
        FireProgressChanged(value);
    }
    // Fires without storing anything.
    void FireProgressChanged(Progress value) {
        if (!ProgressChanged.empty()) ProgressChanged.fire(value);
    }

private:
    Progress _progress = Progress::Locked;
};
