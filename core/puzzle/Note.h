// A note name as the piano sampler takes it (empty for none) and whether menus play it.
#pragma once

#include <string>
#include <utility>

class Note {
public:
    Note() = default;
    Note(std::string note_, bool playInMenu_) : note(std::move(note_)), playInMenu(playInMenu_) {}

    std::string note;
    bool playInMenu = false;
};
