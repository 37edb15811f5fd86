/*
 * Passes completion upward: a member's FinishLoading fires its event, and the group then polls its
 * members and may finish in turn.
 */
#include "core/loading/Loader.h"

#include <utility>

#include "core/loading/LoaderGroup.h"

engine::Connection Loader::Subscribe(std::function<void()> callback) {
    engine::Connection connection = OnLoaded.subscribe(callback);
    if (_loaded) callback();
    return connection;
}

void Loader::FinishLoading() {
    _loaded = true;
    OnLoaded.fire();
}

void LoaderGroup::AddLoader(Loader& loader) {
    _loaders.push_back(&loader);
    // A loader that has already finished runs CheckFinished right here, so it must be in the list
    // first; the group can complete before later members are added.
    _connections += loader.Subscribe([this] { CheckFinished(); });
}

void LoaderGroup::CheckFinished() {
    for (const Loader* loader : _loaders)
        if (!loader->HasFinishedLoading()) return;
    FinishLoading();
}
