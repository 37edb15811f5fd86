// A tip panel that shows one text. Start-up shows its warnings on one.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

class ReadableTip : public engine::Behaviour {
public:
    void SetText(const std::string& text) { _text = text; }
    const std::string& text() const { return _text; }

private:
    std::string _text;
};
