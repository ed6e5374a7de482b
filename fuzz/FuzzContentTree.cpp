#include "FuzzContentTree.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "App/GameTypes.h"
#include "FuzzScratchDir.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"

namespace BrindleFuzz {

namespace {

std::filesystem::path CopyContent() {
    const std::filesystem::path root = FuzzScratchDir::Path() / "content";
    std::error_code error;
    std::filesystem::copy(BRINDLE_CONTENT_DIR, root, std::filesystem::copy_options::recursive, error);
    if (error) {
        std::fprintf(stderr, "fuzz: cannot copy %s to %s: %s\n", BRINDLE_CONTENT_DIR, root.c_str(),
                     error.message().c_str());
        std::abort();
    }
    return root;
}

}  // namespace

const std::filesystem::path& FuzzContentTree::Root() {
    static const std::filesystem::path root = CopyContent();
    return root;
}

void FuzzContentTree::Write(std::string_view key, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Root() / (std::string(key) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
        std::abort();
    }
}

Platform::EngineSettings FuzzContentTree::EngineSettings() {
    Platform::EngineSettings settings;
    settings.contentRoot = Root();
    settings.echoLog = FuzzScratchDir::ShowLog();
    return settings;
}

void FuzzContentTree::RegisterTypes(Platform::Engine& engine) {
    Platform::RegisterPlatformTypes(engine.Registry());
    Brindle::RegisterGameTypes(engine.Registry());
}

}  // namespace BrindleFuzz
