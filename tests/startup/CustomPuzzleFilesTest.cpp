// Custom puzzle files: one naming rule from typed name to file, exact look-ups, the
// writer's document read back by the loader, and the loader's skipping of bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>

#include "core/commands/ControllerActions.h"
#include "core/commands/Dispatcher.h"
#include "core/framework/StaticBehaviour.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/PersistentData.h"
#include "play/Grid.h"
#include "play/GridCell.h"
#include "play/PieceSegment.h"
#include "play/PieceView.h"
#include "play/PuzzlePosition.h"
#include "puzzle/files/CustomPuzzleFiles.h"
#include "puzzle/files/PuzzleDescription.h"
#include "editor/PuzzleSaver.h"
#include "puzzle/loaders/CustomPuzzleLoader.h"
#include "core/puzzle/Level.h"

namespace fs = std::filesystem;

namespace {

// Opens each file test below with its own persistent folder, so puzzle files from one test can't
// turn up in another. The folder starts without a CustomPuzzles directory, which the empty-folder
// test asserts.
struct GameFolder {
    engine::TempPersistentData data;
    State& state = engine::service<State>();  // the current world's: State::instance()
    // Takes the file name as it stands on disk, extension included, with no escaping: a test that
    // wants the file of "a/b" writes "a%2Fb.cube" itself. The directory is made on the first
    // write, so a test that writes nothing still starts without one. The stream is a temporary and
    // closes at the end of its statement, so the text is on disk before the loader looks.
    void write(const std::string& file, const std::string& text) {
        fs::create_directories(CustomPuzzleFiles::Folder());
        std::ofstream(CustomPuzzleFiles::Folder() / file) << text;
    }
};

// A small whole puzzle: one piece whose two segments fill the two grid cells. NAME, ID and VERSION
// in capitals are the slots that Puzzle() fills; VERSION stands without quotes so that it becomes
// a JSON number.
const char* kPuzzle = R"({"meta":{"name":"NAME","id":"ID","difficulty":"hard","puzzleFormatVersion":VERSION,
  "angle":90,"created":"2021-03-04 15:07 PM","author":"Ann","miniatureType":0},
  "grid":[[0,0,0],[1,0,0]],"pieces":[{"color":"FF8000","segments":[[0,0,0],[1,0,0]]}]})";

// Fills the slots by replacing the first match of each, in the order name, id, version. A name
// containing "ID" or "VERSION", or an id containing "VERSION", would therefore be hit instead of
// the slot. Values go in unescaped, so they can't hold quotes or backslashes. Puzzle("One",
// "SAME") gives a document of format version 1.
std::string Puzzle(const std::string& name, const std::string& id, int version = 1) {
    std::string s = kPuzzle;
    s.replace(s.find("NAME"), 4, name);
    s.replace(s.find("ID"), 2, id);
    s.replace(s.find("VERSION"), 7, std::to_string(version));
    return s;
}

}  // namespace

// Pins the escaping rule by example. Separators, wildcards, brackets, the percent sign and the tab
// become a percent sign and two hex digits. The dot inside "v1.2 final" stays, but a dot that
// opens the name or belongs to ".." becomes %2E, so no name can climb out of the folder or make a
// hidden file. Letters such as ü pass through.
TEST(CustomPuzzleFiles, TypedNamesStayInsideTheFolderAndNeverShareAFile) {
    struct Case {
        const char* name;
        const char* fileName;
    } cases[] = {
        {"My Puzzle", "My Puzzle"},
        {"v1.2 final", "v1.2 final"},
        {"a/b", "a%2Fb"},
        {"a\\b", "a%5Cb"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
        {"..", "%2E%2E"},
        {".hidden", "%2Ehidden"},
        {"*.cube", "%2A.cube"},
        {"what?[x]", "what%3F%5Bx%5D"},
        {"100%", "100%25"},
        {"tab\there", "tab%09here"},
        {"a_b", "a_b"},
        {"Würfel", "Würfel"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> fileName = CustomPuzzleFiles::FileNameFor(c.name);
        // An assertion, not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(fileName) << c.name;
        EXPECT_EQ(*fileName, c.fileName) << c.name;
    }
    // The old rule wrote each path separator as an underscore, so "a/b", "a\\b" and "a_b"
    // shared one file; names that differ only there stay apart.
    std::set<std::string> files;
    // The last two names look like the escaped forms of the first two. They stay apart only
    // because the percent sign is itself escaped: "a%2Fb" becomes "a%252Fb", while "a/b" becomes
    // "a%2Fb".
    for (const char* name : {"a/b", "a\\b", "a_b", "a%2Fb", "a%5Cb"}) files.insert(*CustomPuzzleFiles::FileNameFor(name));
    EXPECT_EQ(files.size(), 5u);

    EXPECT_FALSE(CustomPuzzleFiles::FileNameFor(""));
    // The limit is inclusive: a name of exactly MaxFileNameLength plain characters has a file, and
    // one character more has none. It is measured after escaping, where each slash grows to three
    // characters.
    EXPECT_TRUE(CustomPuzzleFiles::FileNameFor(std::string(CustomPuzzleFiles::MaxFileNameLength, 'x')));
    EXPECT_FALSE(CustomPuzzleFiles::FileNameFor(std::string(CustomPuzzleFiles::MaxFileNameLength + 1, 'x')));
    EXPECT_FALSE(CustomPuzzleFiles::FileNameFor(std::string(70, '/')));  // 210 once escaped
}

// Names given to the look-up, delete and rename calls go through the same escaping as saved names
// and are never used as patterns.
TEST(CustomPuzzleFiles, LookUpsByNameMatchTheExactFileOnly) {
    GameFolder game;
    game.write("apple.cube", "x");
    game.write("a%2Fb.cube", "x");
    EXPECT_TRUE(PuzzleSaver::PuzzleFileExists("apple"));
    // As a pattern, "a*" would match both files and "appl?" would match apple.cube; taken
    // literally they match neither.
    EXPECT_FALSE(PuzzleSaver::PuzzleFileExists("a*"));
    EXPECT_FALSE(PuzzleSaver::PuzzleFileExists("appl?"));
    EXPECT_TRUE(PuzzleSaver::PuzzleFileExists("a/b"));
    EXPECT_FALSE(PuzzleSaver::PuzzleFileExists("a_b"));

    // A delete that expanded the star would remove apple.cube too, so the check is on the file
    // that must survive.
    PuzzleSaver::DeleteFileIfExists("a*");
    EXPECT_TRUE(fs::exists(CustomPuzzleFiles::Folder() / "apple.cube"));
    PuzzleSaver::DeleteFileIfExists("a/b");
    EXPECT_FALSE(fs::exists(CustomPuzzleFiles::Folder() / "a%2Fb.cube"));

    PuzzleSaver::RenameFile("apple", "pear/plum");
    EXPECT_FALSE(PuzzleSaver::PuzzleFileExists("apple"));
    EXPECT_TRUE(PuzzleSaver::PuzzleFileExists("pear/plum"));
    // The slash must end up inside the file name. Were it kept as a separator, the parent would be
    // a "pear" directory below CustomPuzzles.
    EXPECT_EQ(fs::path(PuzzleSaver::GetSavePath("pear/plum")).parent_path(), engine::PersistentData::path() / "CustomPuzzles");
}

// A rename onto a taken name is refused with an error in the log: the source stays where it was
// and the target keeps its content.
TEST(CustomPuzzleFiles, RenamingOntoAnotherPuzzlesFileKeepsBoth) {
    GameFolder game;
    engine::log::Capture log;
    game.write("apple.cube", "apple");
    game.write("pear.cube", "pear");
    PuzzleSaver::RenameFile("apple", "pear");
    EXPECT_TRUE(PuzzleSaver::PuzzleFileExists("apple"));
    EXPECT_TRUE(log.contains(engine::log::Level::Error, "a puzzle file of that name exists"));
    // That pear.cube exists would prove nothing, since an overwrite leaves a file of that name as
    // well. Its text tells the two apart: "pear" if untouched, "apple" if replaced.
    std::ifstream pear(CustomPuzzleFiles::Folder() / "pear.cube");
    std::string text((std::istreambuf_iterator<char>(pear)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "pear");
}

TEST(CustomPuzzleLoader, AnEmptyOrMissingFolderIsCreatedAndLeavesNoPuzzles) {
    GameFolder game;
    ASSERT_FALSE(fs::exists(CustomPuzzleFiles::Folder()));
    // The constructor does the whole load: by the time it returns, the folder exists and the
    // loading flag is down again.
    CustomPuzzleLoader loader(game.state);
    EXPECT_TRUE(fs::is_directory(CustomPuzzleFiles::Folder()));
    EXPECT_TRUE(game.state.customLevels.levels.empty());
    EXPECT_FALSE(game.state.customLevels.IsLoadingLevels);
}

// One folder holds every kind of entry the loader must pass over, next to two good files. Each bad
// entry must cost only itself, and those that are logged must be named.
TEST(CustomPuzzleLoader, BadFilesAreSkippedWithTheirLineAndTheRestLoad) {
    GameFolder game;
    game.write("one.cube", Puzzle("One", "SAME"));
    game.write("two.cube", Puzzle("Two", "SAME"));       // same id: both appear, with a warning
    game.write("old.cube", Puzzle("Old", "OLD", 0));     // version 0: dropped silently
    game.write("broken.cube", "{not json");
    game.write("noversion.cube", R"({"meta":{"name":"x"},"grid":[],"pieces":[]})");
    // Valid JSON without a format version, but with a name of 1,048,576 characters. The failure
    // message quotes the document, so this file shows whether the quote is cut short.
    game.write("huge.cube", R"({"meta":{"name":")" + std::string(1 << 20, 'h') + R"("},"grid":[],"pieces":[]})");
    game.write("notes.txt", Puzzle("Txt", "TXT"));       // not a custom puzzle file
    game.write("x.cubes", Puzzle("Cubes", "CUBES"));     // nor is this
    fs::create_directories(CustomPuzzleFiles::Folder() / "folder.cube");  // nor a folder
    // Opening a pipe for reading blocks until something opens it for writing, and nothing here
    // does. The loader has to check the file type before it opens anything, or this test would
    // hang.
    ASSERT_EQ(::mkfifo((CustomPuzzleFiles::Folder() / "pipe.cube").c_str(), 0600), 0);  // nor a pipe
    // A file the game cannot read.
    fs::create_symlink(CustomPuzzleFiles::Folder() / "gone", CustomPuzzleFiles::Folder() / "dangling.cube");

    // The capture must start before the loader is made, because the loading and its messages
    // happen in the constructor.
    engine::log::Capture log;
    CustomPuzzleLoader loader(game.state);
    std::set<std::string> names;
    for (const auto& level : game.state.customLevels.levels) {
        names.insert(level->levelName);
        EXPECT_EQ(level->progress(), Progress::Unlocked);
        EXPECT_EQ(level->category, Tessorin::Category::custom);
    }
    // Old is left out for its format version, Txt and Cubes for their file extensions. A set is
    // compared, so the order in which the levels were listed doesn't matter here.
    EXPECT_EQ(names, (std::set<std::string>{"One", "Two"}));
    EXPECT_TRUE(log.contains("[Loading] Couldn't parse custom puzzle broken.cube: not a valid JSON document ("));
    EXPECT_TRUE(log.contains("[CustomPuzzleLoader] Failed to parse custom puzzle noversion.cube: \n{\"meta\""));
    EXPECT_TRUE(log.contains("[CustomPuzzleLoader] Failed to parse custom puzzle huge.cube: \n"));
    // The warning names two.cube as the newcomer, so one.cube has to be read first.
    EXPECT_TRUE(log.contains(engine::log::Level::Warning, "[CustomPuzzleLoader] two.cube has the id SAME of one.cube"));
    EXPECT_TRUE(log.contains("[CustomPuzzleLoader] Skipping folder.cube: not a regular file"));
    EXPECT_TRUE(log.contains("[CustomPuzzleLoader] Skipping pipe.cube: not a regular file"));
    // The broken link gets the message for an unreadable file, not the one for entries that aren't
    // regular files.
    EXPECT_TRUE(log.contains("[CustomPuzzleLoader] Could not read dangling.cube, skipped"));
    // Holds for every captured line, but huge.cube is the one that would break it: its name alone
    // is over a thousand times the limit.
    for (const engine::log::Line& line : log.lines()) EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 100);
}

TEST(CustomPuzzleLoader, ReloadReadsTheFolderAgainAsNewUnlockedLevels) {
    GameFolder game;
    game.write("one.cube", Puzzle("One", "A"));
    game.write("two.cube", Puzzle("Two", "B"));
    CustomPuzzleLoader loader(game.state);
    ASSERT_EQ(game.state.customLevels.levels.size(), 2u);
    auto before = game.state.customLevels.Get("A");
    // Marks the loaded object, so that a reload which kept it would be noticed by its progress as
    // well as by its address.
    before->setProgress(Progress::Completed);
    fs::remove(CustomPuzzleFiles::Folder() / "two.cube");

    // The loader listens for this action, so it must still be alive here. The reload is finished
    // when Dispatch returns, which is why the checks follow at once.
    Dispatcher::Dispatch(ReloadCustomPuzzlesAction());
    ASSERT_EQ(game.state.customLevels.levels.size(), 1u);
    auto after = game.state.customLevels.Get("A");
    EXPECT_NE(after, before);
    EXPECT_EQ(after->progress(), Progress::Unlocked);
    EXPECT_FALSE(game.state.customLevels.HasLevel("B"));
}

namespace {

// An editor scene in the test's world (beside its State): a grid of cells, one piece lying
// around and one on the grid.
struct EditorScene {
    // The scene doesn't own this world or the objects in it; the pointers below are borrowed and
    // last only as long as the world. Tests declare GameFolder first, so its state is looked up
    // before the scene is built.
    engine::World& world = engine::World::current();
    Grid* grid;
    PuzzlePosition* position;
    PuzzleSaver* saver;
    engine::Transform* inSpace;
    engine::Transform* onGrid;

    // Builds from the inside out: cells before the position object that refers to them, and both
    // before the saver. Each Setup() runs only after the fields it may need are assigned.
    EditorScene() {
        engine::SceneObject& gridObject = world.createObject("Grid");
        // Away from the origin on purpose: world and grid coordinates then differ, and a saver
        // that mixed them up would write wrong cells.
        gridObject.transform().setPosition({0.4f, 1.1f, 0.3f});
        grid = &gridObject.addComponent<Grid>();
        engine::SceneObject& cells = gridObject.createChild("Cells");
        grid->gridCellsParent = &cells.transform();
        // Three cells in a row along x and one above the first. The order counts, since the saved
        // grid is expected to list them in the same order.
        for (engine::Vector3Int c : {engine::Vector3Int(0, 0, 0), engine::Vector3Int(1, 0, 0), engine::Vector3Int(2, 0, 0),
                                     engine::Vector3Int(0, 1, 0)}) {
            engine::SceneObject& cell = cells.createChild("Cell");
            cell.transform().setLocalPosition(engine::Vector3(c) * 0.03f);
            cell.transform().setLocalScale(engine::Vector3(0.03f));  // as the grid scales its cells
            // Cells are keyed by their coordinates, for example "2,0,0".
            grid->cells.add(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z),
                            &cell.addComponent<GridCell>());
        }
        engine::SceneObject& positionObject = world.createObject("PuzzlePosition");
        position = &positionObject.addComponent<PuzzlePosition>();
        position->grid = grid;
        position->gridCells = &cells.transform();
        position->Setup();

        inSpace = &world.createObject("PiecesInSpace").transform();
        onGrid = &gridObject.createChild("PiecesOnGrid").transform();
        // Floating, a little off its cells: snapped back when written.
        addPiece(*inSpace, {0.9f, 1.3f, 0.5f}, {{0, 0, 0}, {1, 0, 0}}, {1, 0.5f, 0, 1}, "wood", true);
        // An offset of 0.06 is two cells of 0.03, so this piece covers cell 2,0,0, the value
        // expected in the saved file. It has no material, to show that an empty one is left out.
        addPiece(*onGrid, grid->transform().position() + engine::Vector3(0.06f, 0, 0), {{0, 0, 0}}, {0, 0, 1, 1}, "", false);

        engine::SceneObject& saverObject = world.createObject("PuzzleSaver");
        saver = &saverObject.addComponent<PuzzleSaver>();
        saver->_grid = grid;
        saver->_puzzlePosition = position;
        saver->_piecesInSpace = inSpace;
        saver->_piecesOnGrid = onGrid;
        saver->Setup();
    }

    void addPiece(engine::Transform& parent, engine::Vector3 at, std::vector<engine::Vector3Int> cells, engine::Color color,
                  std::string material, bool bevelled) {
        engine::SceneObject& piece = parent.object().createChild("Piece");
        // Every piece is nudged by less than half a millimetre, about one hundredth of a cell.
        // Whole cell numbers in the file then prove that the saver rounds positions and doesn't
        // demand exact ones.
        piece.transform().setPosition(at + engine::Vector3(0.0004f, -0.0003f, 0.0002f));
        PieceView& view = piece.addComponent<PieceView>();
        view.setColor(color);
        view.setMatName(std::move(material));
        view.setBevelled(bevelled);
        int i = 0;
        for (engine::Vector3Int c : cells) {
            engine::SceneObject& seg = piece.createChild("Segment");
            seg.transform().setLocalPosition(engine::Vector3(c) * 0.03f);
            view.segments.add(std::to_string(i++), &seg.addComponent<PieceSegment>());
        }
    }
};

}  // namespace

// Follows one puzzle the whole way round: scene to file, file to loader, loaded level back to
// JSON, and then a second save on top. The slash in the name checks that the escaped file name and
// the name shown to the player are kept apart.
TEST(PuzzleSaver, ASavedPuzzleIsListedAndReadsBackEqual) {
    GameFolder game;
    EditorScene scene;
    game.state.userModel.setUserName("Maker");
    game.state.gameState.setMode(Mode::editor);
    PuzzleDescription desc;
    desc.name = "Tower/2";
    desc.difficulty = Tessorin::Difficulty::expert;
    desc.miniatureType = 1;
    scene.saver->CreateJSONFromScene(desc);

    ASSERT_TRUE(PuzzleSaver::PuzzleFileExists("Tower/2"));
    std::optional<std::string> text = engine::readWholeFile(PuzzleSaver::GetSavePath("Tower/2"));
    ASSERT_TRUE(text);
    const engine::Json written = engine::Json::parse(*text);
    EXPECT_EQ(written["meta"]["name"], "Tower/2");
    EXPECT_EQ(written["meta"]["author"], "Maker");
    EXPECT_EQ(written["meta"]["difficulty"], "expert");
    EXPECT_EQ(written["meta"]["angle"], 180);  // 3 cells along x, 1 along z
    EXPECT_EQ(written["grid"], engine::Json::parse("[[0,0,0],[1,0,0],[2,0,0],[0,1,0]]"));  // the grid's order
    // The piece's colour is 1, 0.5, 0. Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(written["pieces"][0]["color"], "FF8000");
    EXPECT_EQ(written["pieces"][0]["material"], "wood");
    EXPECT_EQ(written["pieces"][0]["bevelled"], true);
    EXPECT_EQ(written["pieces"][1]["segments"], engine::Json::parse("[[2,0,0]]"));
    EXPECT_FALSE(written["pieces"][1].contains("material"));
    // The saver hands the new id to the editor model, so the editor now works on the saved puzzle.
    EXPECT_EQ(game.state.editorModel.id(), written["meta"]["id"]);
    // Saving alone already lists the puzzle, before any loader exists. The list is emptied below
    // so that the next level found can only have come from disk.
    ASSERT_EQ(game.state.customLevels.levels.size(), 1u);

    // The loader lists it and reads it back to the same document.
    game.state.customLevels.Clear();
    CustomPuzzleLoader loader(game.state);
    ASSERT_EQ(game.state.customLevels.levels.size(), 1u);
    EXPECT_EQ(game.state.customLevels.levels[0]->ToJSON(), written);

    // A second save keeps the id and replaces the file and the model entry.
    scene.saver->CreateJSONFromScene(PuzzleDescription{});
    // The second description is blank, yet the puzzle keeps its id and its file: the folder and
    // the model still hold one entry each.
    EXPECT_EQ(engine::Json::parse(*engine::readWholeFile(PuzzleSaver::GetSavePath("Tower/2")))["meta"]["id"],
              written["meta"]["id"]);
    EXPECT_EQ(CustomPuzzleFiles::List().size(), 1u);
    EXPECT_EQ(game.state.customLevels.levels.size(), 1u);
}

// This saver gets a grid and a position but no Setup() call, and its piece parents are left
// unassigned. Saving must do the set-up itself, and the explicit call afterwards must add nothing.
TEST(PuzzleSaver, SavingBeforeSetUpSetsItUpOnceAndAgainMakesNoSecondReference) {
    GameFolder game;
    EditorScene scene;
    engine::SceneObject& fresh = scene.world.createObject("LateSaver");
    PuzzleSaver& saver = fresh.addComponent<PuzzleSaver>();
    saver._grid = scene.grid;
    saver._puzzlePosition = scene.position;
    PuzzleDescription desc;
    desc.name = "Early";
    EXPECT_TRUE(saver.CreateJSONFromScene(desc));
    EXPECT_TRUE(saver.IsSetup());
    saver.Setup();
    EXPECT_EQ(fresh.transform().childCount(), 2u);  // one grid and one piece reference
}

TEST(PuzzleSaver, TheOldCoordinateFormReadsToTheSamePuzzle) {
    GameFolder game;
    EditorScene scene;
    PuzzleDescription desc;
    desc.name = "plain";
    scene.saver->CreateJSONFromScene(desc);
    const engine::Json plain = engine::Json::parse(*engine::readWholeFile(PuzzleSaver::GetSavePath("plain")));
    // Switches the same saver to writing each cell as an object with a localPos instead of an
    // array of three numbers. The scene is unchanged, so any difference between the files comes
    // from the format or the name.
    scene.saver->_useOldFormat = true;
    desc.name = "old";
    scene.saver->CreateJSONFromScene(desc);
    const engine::Json old = engine::Json::parse(*engine::readWholeFile(PuzzleSaver::GetSavePath("old")));
    EXPECT_EQ(old["grid"][0], engine::Json::parse(R"({"localPos":{"x":0,"y":0,"z":0}})"));

    Tessorin::StageSetParser parser;
    std::shared_ptr<Tessorin::Level> a, b;
    ASSERT_TRUE(parser.LevelFromJson(plain, a));
    ASSERT_TRUE(parser.LevelFromJson(old, b));
    // Only grid and pieces are compared, because the names in the meta part differ by design.
    EXPECT_EQ(a->ToJSON()["grid"], b->ToJSON()["grid"]);
    EXPECT_EQ(a->ToJSON()["pieces"], b->ToJSON()["pieces"]);
}

TEST(PuzzleSaver, ANameThatCannotBeAFileIsNotWritten) {
    GameFolder game;
    EditorScene scene;
    engine::log::Capture log;
    PuzzleDescription desc;
    // 300 plain characters are over the file name limit, so there is no path to write to.
    desc.name = std::string(300, 'x');
    scene.saver->CreateJSONFromScene(desc);
    EXPECT_TRUE(CustomPuzzleFiles::List().empty());
    EXPECT_TRUE(log.contains("[PuzzleSaver] Puzzle not saved"));
}

// Covers both ways a save can fail, at the name and at the write. Either way the call returns
// false and the model must not show a puzzle that has no file.
TEST(PuzzleSaver, APuzzleThatIsNotWrittenIsNotListed) {
    GameFolder game;
    EditorScene scene;
    engine::log::Capture log;
    PuzzleDescription tooLong;
    tooLong.name = std::string(300, 'x');
    EXPECT_FALSE(scene.saver->CreateJSONFromScene(tooLong));
    EXPECT_TRUE(game.state.customLevels.levels.empty());

    // The folder is a file: the write fails and the list stays empty.
    const fs::path folder = engine::PersistentData::path() / "CustomPuzzles";
    // A plain file in the directory's place makes the write fail for any user, whereas removed
    // permissions wouldn't stop root. The assertion below confirms the obstacle is there, since a
    // failed ofstream is silent.
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    ASSERT_TRUE(fs::is_regular_file(folder));
    PuzzleDescription named;
    named.name = "Tower";
    EXPECT_FALSE(scene.saver->CreateJSONFromScene(named));
    EXPECT_TRUE(game.state.customLevels.levels.empty());
    EXPECT_TRUE(log.contains("[PuzzleSaver] Could not write"));
}
