#include "Gameplay/MissingField.h"

#include <string>

#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::Gameplay {

void ReportMissingField(const Platform::Component& owner, const char* field, const char* consequence) {
    Platform::Log& log = owner.GetEngine().GetLog();
    // Met every frame: the message is built only the first time.
    if (!log.FirstReport(&owner, field)) return;
    log.ErrorOnce("Gameplay",
                  owner.Type().Name() + " on \"" + owner.Object().Name() + "\" has no " + field + "; " + consequence);
}

}  // namespace Dunro::Brindle::Gameplay
