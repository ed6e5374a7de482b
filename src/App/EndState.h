#pragma once
// Where a run ended, so two runs can be compared line by line (--end-state
// FILE): the scene, frames and clock; the runner's position, state, lives
// and squad; the level's state and counters; and the progress as the store
// holds it after the orderly quit. Numbers are written exactly, so the same
// game gives the same text to the last bit and any difference shows.

#include <string>

namespace Platform {
class Engine;
}

namespace Brindle {

class EndState {
public:
    // `frames` is how many frames the backend drew.
    static std::string Describe(Platform::Engine& engine, long long frames);
};

}  // namespace Brindle
