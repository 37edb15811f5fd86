// The current page of community puzzles fetched from the web service, with its paging
// data and load state. Setters fire only on a change; paginationInfo compares records by
// identity, so a new record with the same numbers fires.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Tessorin {
class Level;
}

class CommunityLevelModel {
public:
    enum class LoadState { loading = 0, finished = 1, error = 2 };

    struct PaginationInfo {
        int pageIndex = 1;
        int pageCount = 1;
        int itemsPerPage = 1;
        int results = 1;
        bool lastPage = false;
    };

    static constexpr int ItemsPerPage = 12;

    engine::Event<bool> OnEndpointAccessible;
    engine::Event<LoadState> OnLoadStateChanged;
    engine::Event<int> onPageIndexChanged;
    engine::Event<std::shared_ptr<PaginationInfo>> OnQueryInfoChanged;

    std::vector<std::shared_ptr<Tessorin::Level>> levels;
    std::string loadError = "Unknown Error";

    bool endpointAccessible() const { return _endpointAccessible; }
    void setEndpointAccessible(bool value) {
        if (value == _endpointAccessible) return;
        _endpointAccessible = value;
        OnEndpointAccessible.fire(value);
    }

    LoadState loadState() const { return _loadState; }
    void setLoadState(LoadState value) {
        if (value == _loadState) return;
        _loadState = value;
        OnLoadStateChanged.fire(value);
    }

    int pageIndex() const { return _pageIndex; }
    void setPageIndex(int value) {
        if (value == _pageIndex) return;
        _pageIndex = value;
        onPageIndexChanged.fire(value);
    }

    // Never null.
    const std::shared_ptr<PaginationInfo>& paginationInfo() const { return _paginationInfo; }
    void setPaginationInfo(std::shared_ptr<PaginationInfo> value) {
        if (!value || value == _paginationInfo) return;
        _paginationInfo = std::move(value);
        OnQueryInfoChanged.fire(_paginationInfo);
    }

private:
    bool _endpointAccessible = false;
    LoadState _loadState = LoadState::loading;
    int _pageIndex = 1;
    std::shared_ptr<PaginationInfo> _paginationInfo = std::make_shared<PaginationInfo>();
};
