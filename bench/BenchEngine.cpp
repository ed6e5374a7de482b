#include "BenchEngine.h"

#include <utility>

#include "App/GameTypes.h"
#include "Platform/Content/PlatformTypes.h"

namespace BrindleBench {

Platform::EngineSettings QuietSettings() {
    Platform::EngineSettings settings;
    settings.echoLog = false;
    return settings;
}

Platform::EngineSettings QuietSettings(std::filesystem::path contentRoot) {
    Platform::EngineSettings settings = QuietSettings();
    settings.contentRoot = std::move(contentRoot);
    return settings;
}

Platform::EngineSettings GameSettings() { return QuietSettings(BRINDLE_SOURCE_DIR "/content"); }

void RegisterTypes(Platform::Engine& engine) {
    Platform::RegisterPlatformTypes(engine.Registry());
    Brindle::RegisterGameTypes(engine.Registry());
}

}  // namespace BrindleBench
