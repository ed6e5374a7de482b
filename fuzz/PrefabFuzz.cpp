// Prefabs (templates): the input is prefabs/Fuzzed.json in a copy of the
// real content, so that it may name the real prefabs and data assets. The
// template is loaded as a scene's field would ask for it, must have finite
// poses, and is then copied into the scene and played for two frames, as
// the game copies its coins, runners and effects.

#include <cstddef>
#include <cstdint>

#include "FuzzContentTree.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BrindleFuzz::FuzzContentTree::Write("prefabs/Fuzzed", data, size);
    Platform::Engine engine(BrindleFuzz::FuzzContentTree::EngineSettings());
    BrindleFuzz::FuzzContentTree::RegisterTypes(engine);
    Platform::HeadlessBackend backend(engine);
    const Platform::GameObject* prefab = engine.Content().GetPrefab("prefabs/Fuzzed");
    if (!prefab) return 0;
    BrindleFuzz::FuzzContentTree::RequireFiniteTransforms(*prefab, "the prefab");
    engine.Instantiate(*prefab);
    backend.RunFrame();
    backend.RunFrame();
    return 0;
}
