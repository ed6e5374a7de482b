/*
 * Joins class, object name, field and problem into one warning, but only once FirstReport has
 * accepted this component and field; otherwise nothing is built or logged.
 */
#include "Platform/UI/BadField.h"

#include <string>

#include "Platform/Core/Engine.h"

namespace Platform {

void ReportBadField(const Component& component, std::string_view type, std::string_view field,
                    std::string_view problem) {
    Log& log = component.GetEngine().GetLog();
    if (!log.FirstReport(&component, field)) return;
    log.WarningOnce("UI", std::string(type) + " on \"" + component.Object().Name() + "\": " + std::string(field) + " " +
                              std::string(problem));
}

}  // namespace Platform
