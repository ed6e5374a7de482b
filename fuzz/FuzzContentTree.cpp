/*
 * Puts one fuzz input among real content and gives the engine settings that read it there. The
 * other steps rest on Root, which makes the copy at its first call; later calls reuse it, so only
 * the file named by Write changes between inputs. A target must call Write before it loads that
 * content, and RegisterTypes on its engine before loading too. A copy or write that fails stops
 * the process, since a run without its input in place would test nothing.
 */
#include "FuzzContentTree.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "App/GameTypes.h"
#include "FuzzScratchDir.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"

namespace BrindleFuzz {

namespace {

bool IsFinite(Platform::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(Platform::Quat q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

bool HasFinitePose(const Platform::Transform& transform) {
    return IsFinite(transform.LocalPosition()) && IsFinite(transform.LocalRotation()) &&
           IsFinite(transform.LocalScale());
}

std::filesystem::path CopyContent() {
    const std::filesystem::path root = FuzzScratchDir::Path() / "content";
    std::error_code error;
    // The target folder is new in this process, so no file is there yet; without an overwrite
    // option, an existing one would make this copy fail.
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
    // The suffix is appended to the key: "scenes/Level_1" becomes scenes/Level_1.json under the
    // root.
    const std::filesystem::path file = Root() / (std::string(key) + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Flushing here brings out a buffered write error before the loader reads the file; the
    // stream's destructor would swallow it.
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

void FuzzContentTree::RequireFiniteTransforms(const Platform::GameObject& root, std::string_view file) {
    // Without recursion: the tree may be as deep as the loader allows.
    std::vector<const Platform::Transform*> pending{&root.GetTransform()};
    while (!pending.empty()) {
        const Platform::Transform& transform = *pending.back();
        // Popping before the children are added is sound because `transform` refers to the object
        // itself, not to the vector's slot, which the insert may move.
        pending.pop_back();
        if (!HasFinitePose(transform)) {
            std::fprintf(stderr, "fuzz: %.*s was loaded with an object whose pose is not finite\n",
                         static_cast<int>(file.size()), file.data());
            std::abort();
        }
        pending.insert(pending.end(), transform.Children().begin(), transform.Children().end());
    }
}

}  // namespace BrindleFuzz
