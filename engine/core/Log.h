// The engine's log: info, warning and error lines, written to the console and,
// while a Capture is alive, recorded for tests. Lines read "[ClassName] message";
// the caller writes the prefix.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void write(Level level, std::string_view text);
inline void info(std::string_view text) { write(Level::Info, text); }
inline void warning(std::string_view text) { write(Level::Warning, text); }
inline void error(std::string_view text) { write(Level::Error, text); }

// Records every line written while it lives; the innermost capture gets them.
// `quiet` keeps captured lines off the console.
class Capture {
public:
    explicit Capture(bool quiet = true);
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    bool contains(std::string_view fragment) const;
    bool contains(Level level, std::string_view fragment) const;
    std::size_t count(Level level) const;
    void clear() { _lines.clear(); }

private:
    friend void write(Level, std::string_view);
    std::vector<Line> _lines;
    Capture* _outer;
    bool _quiet;
};

}  // namespace engine::log
