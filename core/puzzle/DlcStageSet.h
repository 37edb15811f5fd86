// The holder of the puzzle pack's stage set and how far loading it has come.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "core/puzzle/StageSet.h"

namespace Tessorin {

// 0 until the pack loader moves it on; Parsed once its set has been read.
enum class DlcStatus { None = 0, Parsed = 4 };

class DlcStageSet {
public:
    engine::Event<> OnLoaded;
    engine::Event<DlcStatus> OnStatusChanged;

    const std::shared_ptr<StageSet>& set() const { return _set; }
    void setSet(std::shared_ptr<StageSet> value) {
        if (value == _set) return;
        _set = std::move(value);
        if (!OnLoaded.empty()) OnLoaded.fire();
    }
    DlcStatus status() const { return _status; }
    void setStatus(DlcStatus value) {
        if (value == _status) return;
        _status = value;
        if (!OnStatusChanged.empty()) OnStatusChanged.fire(value);
    }
    bool IsLoaded() const { return _status != DlcStatus::None; }

private:
    std::shared_ptr<StageSet> _set;
    DlcStatus _status = DlcStatus::None;
};

}  // namespace Tessorin
