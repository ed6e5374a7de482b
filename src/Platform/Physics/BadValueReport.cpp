/*
 * Replaces authored numbers that physics cannot use and logs a warning for each replacement;
 * UsableVector feeds its coordinates one by one to UsableValue, which passes both numbers as text
 * to ReportBadValue.
 */
#include "Platform/Physics/BadValueReport.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"

namespace Platform {

namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    // Walks up to the root, putting each name in front, so Wheel under Car under Level gives
    // "Level/Car/Wheel".
    for (const Transform* t = object.GetTransform().Parent(); t != nullptr; t = t->Parent())
        path = t->Object().Name() + "/" + path;
    return path;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void ReportBadValue(const Component& owner, const char* field, const std::string& value, const std::string& used) {
    owner.GetEngine().GetLog().Warning("Physics", PathOf(owner.Object()) + ": " + owner.Type().Name() + " " + field +
                                                      " " + value + " cannot be used; " + used + " is used");
}

float UsableValue(const Component& owner, const char* field, float value, float lowest, float fallback) {
    // NaN and infinities fail whatever the bound; with lowest 0 and fallback 1, -2 becomes 1 while
    // 0 passes.
    if (std::isfinite(value) && value >= lowest) return value;
    ReportBadValue(owner, field, Number(value), Number(fallback));
    return fallback;
}

Vec3 UsableVector(const Component& owner, const char* field, Vec3 value, float lowest, float fallback) {
    for (int i = 0; i < 3; ++i) value[i] = UsableValue(owner, field, value[i], lowest, fallback);
    return value;
}

}  // namespace Platform
