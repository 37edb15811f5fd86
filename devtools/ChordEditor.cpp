/*
 * Parses a stage set from text, fills in its notes, saves them, and sounds a level's notes on the
 * pianos. Create has to succeed before loading or saving does anything, since both return early
 * without a stage set. The public play methods only choose notes, spacing and instrument; Play
 * picks arpeggio or chord and needs just the pianos.
 */
#include "devtools/ChordEditor.h"

#include "audio/ChordPopulator.h"
#include "audio/SamplerWrapper.h"
#include "audio/Saving.h"
#include "core/base/Globals.h"
#include "core/puzzle/Level.h"
#include "core/puzzle/StageSet.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "puzzle/StageSetParser.h"

namespace Tessorin {

bool ChordEditor::Create() {
    if (stageSetAsset.empty()) return false;
    StageSetParser parser;
    // A failed parse also drops a stage set held from before.
    stageSet = parser.StageSetFromText(stageSetAsset);
    return stageSet != nullptr;
}

void ChordEditor::LoadFromJson() {
    if (!stageSet) return;
    // The empty location is tested first, as the path would otherwise be the audio folder prefix
    // alone.
    if (stageSet->chordsFileLocation.empty() ||
        !engine::Resources::exists(std::string(Globals::AudioFolderResources) + stageSet->chordsFileLocation)) {
        engine::log::warning("[ChordEditor] No chordfile found");
        return;
    }
    ChordPopulator().PopulateNotes(stageSet.get());
}

bool ChordEditor::SaveToJson(const std::filesystem::path& projectFolder) {
    if (!stageSet) return false;
    return Saving::SaveAudioJson(*stageSet, stageSet->chordsFileLocation, projectFolder);
}

void ChordEditor::Play(std::vector<std::string> notes, float interval, Instrument instrument) const {
    if (!pianos) return;
    if (playArpeggio) pianos->PlayChordArpeggio(std::move(notes), interval, instrument);
    else pianos->PlayChord(notes, instrument);
}

void ChordEditor::PlayLevelChord(const Level& level) { Play(level.GetChord(), arpeggioInterval, Instrument::Piano); }

void ChordEditor::PlayLevelMenuNotes(const Level& level) {
    Play(level.GetMenuNotes(), MutedInterval, Instrument::PianoMuffled);
}

void ChordEditor::PlayBaseAndTop(const Level& level) {
    const std::vector<std::string> chord = level.GetChord();
    // front() and back() need at least one note; a chord of one passes that name twice.
    if (chord.empty()) return;
    Play({chord.front(), chord.back()}, MutedInterval, Instrument::PianoMuffled);
}

}  // namespace Tessorin
