#include "core/save/CloudSaveService.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/base/Globals.h"
#include "core/save/PathCreator.h"
#include "core/state/GameState.h"
#include "engine/core/Log.h"
#include "platform/services/PlatformSdk.h"

CloudSaveService::CloudSaveService(State& state) : _state(state) {
    if (!GameState::HasOculusCloudSupport()) {
        engine::log::info("[Setup] Oculus Cloud not supported - loading default progress");
        FinishLoading();
        return;
    }
    // The folder is the platform's whatever the SDK does: a run that failed to start it
    // must read and write the same saves as every other run.
    std::error_code ec;
    const std::filesystem::path folder =
        std::filesystem::path(PathCreator::PersistentDataPath()) / std::string(Globals::OculusSaveFolder);
    std::filesystem::create_directories(folder, ec);
    PathCreator* paths = PathCreator::Get();
    if (ec || !std::filesystem::is_directory(folder, ec) || !paths)
        engine::log::error("[Setup] Unknown error occured when calling CloudStorage2.GetUserDirectoryPath");
    else
        paths->UpdateSavePath(folder.string());
    try {
        if (!platform::PlatformSdk::isInitialized()) platform::PlatformSdk::initializeAsync([](const auto&) {});
    } catch (const std::exception& e) {
        engine::log::error(std::string("[Setup] The platform SDK did not start: ") + e.what());
    }
    FinishLoading();
}
