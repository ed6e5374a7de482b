// Scenes: the input is the game's first scene file, scenes/Level_1.json, in
// a copy of the real content. The scene is loaded and made active as a run
// starts it, every object must have a finite pose, and it plays two frames on
// the headless backend, so that the objects it makes get their creation,
// start and per-frame calls; then it is reloaded, as every level attempt
// reloads it, and plays one frame more.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "App/RunOptions.h"
#include "FuzzContentTree.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string firstScene(Brindle::RunOptions::DefaultFirstScene);
    BrindleFuzz::FuzzContentTree::Write("scenes/" + firstScene, data, size);
    Platform::Engine engine(BrindleFuzz::FuzzContentTree::EngineSettings());
    BrindleFuzz::FuzzContentTree::RegisterTypes(engine);
    Platform::HeadlessBackend backend(engine);
    if (!engine.Scenes().LoadNow(firstScene)) return 0;
    std::vector<Platform::GameObject*> roots;
    engine.ActiveScene().GetRoots(roots);
    for (const Platform::GameObject* root : roots)
        BrindleFuzz::FuzzContentTree::RequireFiniteTransforms(*root, "the scene");
    backend.RunFrame();
    backend.RunFrame();
    // Every level attempt reloads the scene: the old objects go, a fresh copy
    // of the kept scene comes, and no file is read again.
    engine.Scenes().LoadNow(firstScene);
    backend.RunFrame();
    return 0;
}
