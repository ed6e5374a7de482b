#include "App/GameTypes.h"

#include "Platform/Content/ComponentRegistry.h"

namespace Brindle {
void RegisterGameTypes(Platform::ComponentRegistry&) {}
}  // namespace Brindle
