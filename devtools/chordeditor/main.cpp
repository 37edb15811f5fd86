// chordeditor: reads a packaged stage set and its chords file, and writes the chords file
// back into <out>/Resources/PuzzleAudio/.
//   chordeditor STAGESET OUT     (STAGESET a resource path such as StageSets/MainStageSet)
#include <iostream>

#include "devtools/ChordEditor.h"
#include "engine/io/Resources.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: chordeditor STAGESET OUT\n";
        return 2;
    }
    Tessorin::ChordEditor editor;
    editor.stageSetAsset = engine::Resources::loadText(argv[1]).value_or("");
    if (!editor.Create()) {
        std::cerr << "cannot read the stage set " << argv[1] << "\n";
        return 1;
    }
    editor.LoadFromJson();
    return editor.SaveToJson(argv[2]) ? 0 : 1;
}
