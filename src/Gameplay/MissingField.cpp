/*
 * Builds one log line from the owner's type, its object's name, the field and the consequence, and
 * logs it through ErrorOnce.
 */
#include "Gameplay/MissingField.h"

#include <string>

#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::Gameplay {

void ReportMissingField(const Platform::Component& owner, const char* field, const char* consequence) {
    owner.GetEngine().GetLog().ErrorOnce(
        "Gameplay", owner.Type().Name() + " on \"" + owner.Object().Name() + "\" has no " + field + "; " + consequence);
}

}  // namespace Dunro::Brindle::Gameplay
