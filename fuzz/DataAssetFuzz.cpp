// Data assets: the input is data/Fuzzed.json in a copy of the real content,
// so that it may name the real prefabs and assets. It is loaded as a field
// that names it would load it; asked for again, a kept or failed asset must
// come back without a second read.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzContentTree.h"
#include "Platform/Core/Engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BrindleFuzz::FuzzContentTree::Write("data/Fuzzed", data, size);
    Platform::Engine engine(BrindleFuzz::FuzzContentTree::EngineSettings());
    BrindleFuzz::FuzzContentTree::RegisterTypes(engine);
    const Platform::Asset* first = engine.Content().GetAsset("data/Fuzzed");
    const Platform::Asset* again = engine.Content().GetAsset("data/Fuzzed");
    if (again != first) {
        std::fprintf(stderr, "fuzz: data/Fuzzed came back as another asset when asked for again\n");
        std::abort();
    }
    return 0;
}
