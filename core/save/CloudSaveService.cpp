#include "core/save/CloudSaveService.h"

#include <filesystem>
#include <stdexcept>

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
    try {
        if (!platform::PlatformSdk::isInitialized()) platform::PlatformSdk::initializeAsync([](const auto&) {});
        std::filesystem::path folder =
            std::filesystem::path(PathCreator::PersistentDataPath()) / std::string(Globals::OculusSaveFolder);
        std::filesystem::create_directories(folder);
        PathCreator* paths = PathCreator::Get();
        if (!paths) throw std::runtime_error("no path creator");
        paths->UpdateSavePath(folder.string());
    } catch (const std::exception&) {
        engine::log::error("[Setup] Unknown error occured when calling CloudStorage2.GetUserDirectoryPath");
    }
    FinishLoading();
}
