// The game started over data folders a careless or hostile hand left behind: damaged
// files, files of the wrong kind, pipes, devices and links where files should be, huge and
// out-of-range documents. Each folder is made by the table below. Every start must finish,
// and a file the game could not read must still be there afterwards, itself or as a copy
// beside it ("<file>.corrupt"); what is no file at all must still be what it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "core/models/SaveFileModel.h"
#include "core/save/SaveRecordCodec.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PersistentData.h"
#include "platform/sim/SimulatedPlatform.h"
#include "tests/core/StartupWorld.h"

namespace fs = std::filesystem;

namespace {

void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string bytesOf(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

// A well-formed stream of many references to one record with one long string: small on
// disk, gigabytes once every reference copies the string.
std::string decodeBomb() {
    std::string b;
    auto i32 = [&](std::int32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
    };
    auto text = [&](const std::string& s) {
        std::size_t n = s.size();
        do {
            unsigned char group = n & 0x7f;
            n >>= 7;
            b += static_cast<char>(n ? group | 0x80 : group);
        } while (n);
        b += s;
    };
    const std::string lib(SaveRecordCodec::LibraryName);
    const std::string list = SaveRecordCodec::ListClassName("LevelProgress");
    b += '\0', i32(1), i32(-1), i32(1), i32(0);
    b += '\x0c', i32(2), text(lib);
    b += '\x05', i32(1), text("CustomLevelProgress"), i32(1), text("levels"), b += '\x03', text(list), i32(2);
    b += '\x09', i32(3);
    b += '\x04', i32(3), text(list), i32(3), text("_items"), text("_size"), text("_version");
    b += '\x04', b += '\0', b += '\0', text("LevelProgress[]"), i32(2), b += '\x08', b += '\x08';
    b += '\x09', i32(4), i32(65536), i32(0);
    b += '\x07', i32(4), b += '\0', i32(1), i32(65536), b += '\x04', text("LevelProgress"), i32(2);
    b += '\x05', i32(5), text("LevelProgress"), i32(5), text("id"), text("name"), text("progress"), text("timeSpent"),
        text("completionTime");
    b += '\x01', b += '\x01', b += '\x01', b += '\0', b += '\0', b += '\x0b', b += '\x0b', i32(2);
    b += '\x06', i32(6), text("a"), b += '\x06', i32(7), text(std::string(64 * 1024, 'n')), b += '\x06', i32(8),
        text("Locked");
    b += std::string(8, '\0');
    for (int i = 1; i < 65536; ++i) b += '\x09', i32(5);
    b += '\x0b';
    return b;
}

struct Folder {
    const char* name;
    std::function<void(const fs::path& root, const fs::path& saves)> make;
    std::vector<const char*> unreadable;  // files (below the root) that must survive as they were
};

std::string puzzle(const std::string& id, const std::string& grid) {
    return R"({"meta":{"name":")" + id + R"(","id":")" + id +
           R"(","difficulty":"easy","puzzleFormatVersion":1},"grid":)" + grid +
           R"(,"pieces":[{"color":"FF0000","segments":[[0,0,0]]}]})";
}

const std::vector<Folder>& folders() {
    static const std::vector<Folder> table{
        {"prefs with a trailing comma",
         [](const fs::path& root, const fs::path&) { put(root / "prefs.json", R"({"ints":{"ActivePlayerProfileIndex":1,}})"); },
         {"prefs.json"}},
        {"prefs a named pipe", [](const fs::path& root, const fs::path&) { ::mkfifo((root / "prefs.json").c_str(), 0600); }, {}},
        {"prefs a dangling link",
         [](const fs::path& root, const fs::path&) { fs::create_symlink(root / "gone.json", root / "prefs.json"); }, {}},
        {"prefs a link loop", [](const fs::path& root, const fs::path&) { fs::create_symlink(root / "prefs.json", root / "prefs.json"); },
         {}},
        {"prefs a device", [](const fs::path& root, const fs::path&) { fs::create_symlink("/dev/zero", root / "prefs.json"); }, {}},
        {"slot index out of range",
         [](const fs::path& root, const fs::path&) {
             put(root / "prefs.json", R"({"ints":{")" + std::string(SaveFileModel::SaveFilePref) + R"(":7}})");
         },
         {}},
        {"anchors not JSON", [](const fs::path& root, const fs::path&) { put(root / "spatial_anchors.json", "{\"anchors\": [1,"); },
         {"spatial_anchors.json"}},
        {"anchors a named pipe",
         [](const fs::path& root, const fs::path&) { ::mkfifo((root / "spatial_anchors.json").c_str(), 0600); }, {}},
        {"main save garbage", [](const fs::path&, const fs::path& saves) { put(saves / "0_oculus_full.save", "garbage\x01\x02"); },
         {"cloud/data/0_oculus_full.save"}},
        {"custom save cut short",
         [](const fs::path&, const fs::path& saves) {
             const auto full = SaveRecordCodec::Encode(CustomLevelProgress{{{"a", "A", "Completed", 1, 2}}});
             put(saves / "0_oculus_custom.save", bytesOf(full).substr(0, full.size() / 2));
         },
         {"cloud/data/0_oculus_custom.save"}},
        {"custom save a decode bomb",
         [](const fs::path&, const fs::path& saves) { put(saves / "0_oculus_custom.save", decodeBomb()); },
         {"cloud/data/0_oculus_custom.save"}},
        {"player variables not JSON",
         [](const fs::path&, const fs::path& saves) {
             put(saves / "0_oculus_playerVariables.save", bytesOf(SaveRecordCodec::Encode(std::string("{not json"))));
         },
         {"cloud/data/0_oculus_playerVariables.save"}},
        {"main save a named pipe",
         [](const fs::path&, const fs::path& saves) {
             fs::create_directories(saves);
             ::mkfifo((saves / "0_oculus_full.save").c_str(), 0600);
         },
         {}},
        {"main save a link loop",
         [](const fs::path&, const fs::path& saves) {
             fs::create_directories(saves);
             fs::create_symlink(saves / "0_oculus_full.save", saves / "0_oculus_full.save");
         },
         {}},
        {"custom save a dangling link",
         [](const fs::path&, const fs::path& saves) {
             fs::create_directories(saves);
             fs::create_symlink(saves / "gone.save", saves / "0_oculus_custom.save");
         },
         {}},
        {"the cloud folder a file", [](const fs::path& root, const fs::path&) { put(root / "cloud", "not a folder"); }, {"cloud"}},
        {"hostile custom puzzles",
         [](const fs::path& root, const fs::path&) {
             const fs::path puzzles = root / "CustomPuzzles";
             put(puzzles / "far.cube", puzzle("FAR", "[[2147483647,0,0],[2147483646,0,0]]"));
             put(puzzles / "float.cube", puzzle("FLOAT", "[[1e39,0,0]]"));
             put(puzzles / "one.cube", puzzle("TWIN", "[[0,0,0]]"));
             put(puzzles / "two.cube", puzzle("TWIN", "[[0,0,0]]"));
             put(puzzles / "huge.cube", R"({"meta":{"name":")" + std::string(4 << 20, 'h') + R"("}})");
             put(puzzles / "pieces.cube", R"({"meta":{"difficulty":"easy","puzzleFormatVersion":1},"grid":[],"pieces":5})");
             fs::create_directories(puzzles / "folder.cube");
             ::mkfifo((puzzles / "pipe.cube").c_str(), 0600);
         },
         {"CustomPuzzles/far.cube", "CustomPuzzles/float.cube", "CustomPuzzles/huge.cube", "CustomPuzzles/pieces.cube"}},
        {"the custom puzzle folder a file", [](const fs::path& root, const fs::path&) { put(root / "CustomPuzzles", "x"); },
         {"CustomPuzzles"}},
    };
    return table;
}

// What stands at each path of the folder: a regular file's bytes, or the kind of anything else.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).string();
        std::string what;
        switch (engine::fileKind(it->path(), &what)) {
            case engine::FileKind::Regular: out[rel] = *engine::readWholeFile(it->path()); break;
            case engine::FileKind::Other: out[rel] = "<" + what + ">"; break;
            case engine::FileKind::Missing: break;
        }
        if (it->is_symlink(ec)) it.disable_recursion_pending();
    }
    return out;
}

TEST(HostileDataFolders, TheGameStartsOverEachAndLosesNoFileItCouldNotRead) {
    ASSERT_GE(folders().size(), 15u);
    for (const Folder& folder : folders()) {
        SCOPED_TRACE(folder.name);
        engine::TempPersistentData data;
        const fs::path root = data.path(), saves = root / "cloud" / "data";
        folder.make(root, saves);
        const auto before = snapshot(root);
        for (const char* file : folder.unreadable) ASSERT_TRUE(before.contains(file)) << "the table makes " << file;
        {
            platform::SimulatedPlatform sim;
            engine::Device::Override device;
            engine::Device::setBatteryLevel(0.5f);
            engine::log::Capture quiet;
            StartupWorld game;
            // A damaged save holds start-up for its 15 s warning.
            for (int i = 0; i < 120 && !game.finished(); ++i) game.frame();  // 30 s
            EXPECT_TRUE(game.finished());
            EXPECT_GE(game.state().saveFileModel.profileIndex(), 0);
            EXPECT_LT(game.state().saveFileModel.profileIndex(), SaveFileModel::SlotCount);
        }
        const auto after = snapshot(root);
        for (const char* file : folder.unreadable) {
            const std::string& bytes = before.at(file);
            const bool kept = (after.contains(file) && after.at(file) == bytes) ||
                              (after.contains(std::string(file) + ".corrupt") && after.at(std::string(file) + ".corrupt") == bytes);
            EXPECT_TRUE(kept) << file << " is lost";
        }
        // Pipes, devices and links are left as they were.
        for (const auto& [path, what] : before)
            if (what.starts_with("<a ")) {
                ASSERT_TRUE(after.contains(path)) << path << " was removed";
                EXPECT_EQ(after.at(path), what) << path << " was replaced";
            }
    }
}

}  // namespace
