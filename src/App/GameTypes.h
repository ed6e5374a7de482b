#pragma once
// Every component and data asset class of the game, by its content name.

namespace Platform {
class ComponentRegistry;
}

namespace Brindle {
void RegisterGameTypes(Platform::ComponentRegistry& registry);
}
