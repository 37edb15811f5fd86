// What a hand's controller set-up calls of the hand menu: which hand it serves and where
// its menu opens. Menus' HandMenuController implements it.
#pragma once

#include "core/types/Hand.h"
#include "engine/core/Behaviour.h"

namespace Tessorin {

class MenuAnchor;

class IHandMenu : public engine::Behaviour {
public:
    virtual void Setup(Hand hand, MenuAnchor* anchor) = 0;
};

}  // namespace Tessorin
