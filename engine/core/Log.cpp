/*
 * Sends each line to the console, info to stdout and the rest to stderr, after offering it to the
 * current capture. Captures form a stack linked through _outer with g_capture at its top, so they
 * must be destroyed in the reverse order of their creation.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::log {

namespace {
Capture* g_capture = nullptr;

const char* prefix(Level level) {
    switch (level) {
        case Level::Warning: return "W ";
        case Level::Error: return "E ";
        default: return "I ";
    }
}
}  // namespace

void write(Level level, std::string_view text) {
    if (g_capture) {
        // The text is stored without the level prefix. An outer capture gets nothing, even when
        // this one is not quiet.
        g_capture->_lines.push_back({level, std::string(text)});
        if (g_capture->_quiet) return;
    }
    std::FILE* out = level == Level::Info ? stdout : stderr;
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(out, "%s%.*s\n", prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(out);
}

Capture::Capture(bool quiet) : _outer(g_capture), _quiet(quiet) { g_capture = this; }

Capture::~Capture() { g_capture = _outer; }

bool Capture::contains(std::string_view fragment) const {
    for (const Line& line : _lines)
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Capture::contains(Level level, std::string_view fragment) const {
    for (const Line& line : _lines)
        if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t Capture::count(Level level) const {
    std::size_t n = 0;
    for (const Line& line : _lines) n += line.level == level;
    return n;
}

}  // namespace engine::log
