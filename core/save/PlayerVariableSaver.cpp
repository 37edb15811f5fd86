/*
 * Ties the variables' change event to a JSON text file written through BinarySaver. Paths come
 * from PathCreator at each call, so a read or write goes to whichever slot is current then. A
 * PathCreator must therefore be registered before this is constructed.
 */
#include "core/save/PlayerVariableSaver.h"

#include "core/models/PlayerVariables.h"
#include "core/save/BinarySaver.h"
#include "core/save/PathCreator.h"
#include "core/state/State.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"

PlayerVariableSaver::PlayerVariableSaver(State& state) : _state(state), _vars(state.playerVariables) {
    _connections += _vars.onVarsChanged.subscribe([this] { Save(); });
    _connections += state.saveFileModel.OnSaveFileIndexChanged.subscribe([this](int) {
        // The new slot may have no file, in which case the load returns early; without the reset
        // the previous slot's values would stay.
        _vars.Reset();
        LoadIfExists();
    });
    LoadIfExists();
}

std::string PlayerVariableSaver::GetFileName() const {
    PathCreator& paths = *PathCreator::Get();
    return std::to_string(paths.CurrentSlot()) + "_" + paths.GetFileBody() + "_playerVariables";
}

std::string PlayerVariableSaver::GetFilePath() const {
    return PathCreator::Get()->GetPlayerVariablesFilepath(PathCreator::Get()->CurrentSlot());
}

void PlayerVariableSaver::Save() {
    if (_loading) return;  // the file holds what is being read
    // Dumps compact JSON; the replace handler puts U+FFFD for invalid UTF-8 where the default
    // would throw.
    BinarySaver::Save(_vars.Serialize().dump(-1, ' ', false, engine::Json::error_handler_t::replace), GetFilePath());
}

void PlayerVariableSaver::LoadIfExists() {
    std::string path = GetFilePath();
    if (!BinarySaver::SaveExists(path)) return;
    // Filling the variables can raise their change event, which calls Save; the flag stops that
    // from writing a half-read state. It is cleared after success and failure alike.
    _loading = true;
    std::optional<std::string> text = BinarySaver::Load<std::string>(path);
    try {
        // Sends an unreadable file down the same path as bad JSON, so both are logged and neither
        // exception leaves the constructor or the slot-change handler.
        if (!text) throw std::runtime_error("unreadable");
        _vars.FromJSON(engine::Json::parse(*text));
    } catch (const std::exception&) {
        engine::log::error("[PlayerVariableSaver] Error loading playervariables. File possibly corrupted");
        // A readable stream with bad JSON in it is kept aside too before the next change writes over it.
        if (text) BinarySaver::KeepAside(path);
    }
    _loading = false;
}

void PlayerVariableSaver::Clear() {
    // The variables in memory are untouched, so the next change writes the file again.
    std::string path = GetFilePath();
    if (BinarySaver::SaveExists(path)) BinarySaver::DeleteSaveFile(path);
}
