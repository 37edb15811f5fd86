// The preference store: ints, floats and strings by key, kept in "prefs.json" in the
// persistent data folder. Changes are kept in memory and written together, atomically,
// at the end of the frame, when the game pauses or loses focus, and when the world ends
// (one file write and fsync for a frame's changes, none for a frame without), so a crash
// loses at most the frame it happens in and never tears the store; setting a key to the
// value it already holds changes nothing.
// A key holds one kind at a time; reading it as another kind gives the default.
// The store reloads by itself when the persistent data folder is switched. Each world has
// its own (in its context), read from the file on first use.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.f);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    // Writes the changes now, and retries a write that failed; false when it cannot write.
    static bool save();
    // Writes the changes, then forgets the in-memory copy: the next access reads the file
    // again (a restart, in tests).
    static void reload();
};

}  // namespace engine
