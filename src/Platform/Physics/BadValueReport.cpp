#include "Platform/Physics/BadValueReport.h"

#include <cmath>
#include <string>

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path = t->Object().Name() + "/" + path;
    return path;
}

}  // namespace

void ReportBadValue(const Component& owner, const char* field, const std::string& value, const std::string& used) {
    owner.GetEngine().GetLog().Warning("Physics", PathOf(owner.Object()) + ": " + owner.Type().Name() + " " + field +
                                                      " " + value + " cannot be used; " + used + " is used");
}

float UsableValue(const Component& owner, const char* field, float value, float lowest, float fallback) {
    if (std::isfinite(value) && value >= lowest) return value;
    ReportBadValue(owner, field, std::to_string(value), std::to_string(fallback));
    return fallback;
}

}  // namespace Platform
