/*
 * Reads the arguments from left to right into one HostOptions and gives up at the first it cannot
 * read, so the caller gets a complete set or none.
 */
#include "app/HostOptions.h"

#include <cstdlib>
#include <string_view>

std::optional<HostOptions> HostOptions::Parse(int argc, char** argv) {
    HostOptions out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "--name value" or "--name=value"
        const auto value = [&](std::string_view name, std::string& into) {
            // Taking the value moves the loop's own index, so "--frames 5" uses up both arguments.
            // A "--frames" that comes last has no value and matches neither form, which fails the
            // parse.
            if (arg == name && i + 1 < argc) {
                into = argv[++i];
                return true;
            }
            if (arg.size() > name.size() + 1 && arg.starts_with(name) && arg[name.size()] == '=') {
                into = std::string(arg.substr(name.size() + 1));
                return true;
            }
            return false;
        };
        std::string text;
        if (arg == "--headless") {
            out.headless = true;
        } else if (value("--frames", text)) {
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // Empty text is tested by itself because strtol would leave end on the terminator, as
            // after a good number; "12x" stops at the x.
            if (text.empty() || *end != '\0' || n < 0) return std::nullopt;
            out.frames = n;
        } else if (value("--screenshot", text)) {
            if (text.empty()) return std::nullopt;
            out.screenshot = text;
        } else {
            return std::nullopt;
        }
    }
    return out;
}
