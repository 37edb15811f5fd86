// A Loader that completes when all its members have. It re-checks on every member
// completion, so once all are done each further completion fires the group again.
// A group without members never completes. Members are borrowed: they must outlive it.
#pragma once

#include <vector>

#include "core/loading/Loader.h"

class LoaderGroup : public Loader {
public:
    void AddLoader(Loader& loader);

private:
    void CheckFinished();

    std::vector<Loader*> _loaders;
    engine::ConnectionSet _connections{this};
};
