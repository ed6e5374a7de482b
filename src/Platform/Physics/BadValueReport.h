#pragma once
// Private to Physics/: one log line for an authored number a collider or
// body cannot use, naming the object, the component and the field.

#include <string>

#include "Platform/Math/Math.h"

namespace Platform {

class Component;

void ReportBadValue(const Component& owner, const char* field, const std::string& value, const std::string& used);

// A lower bound that only a number that is not finite misses.
inline constexpr float AnyNumber = 3.0e38f;

// `value` when it is a finite number at or above `lowest`, otherwise
// `fallback`, with one warning naming the object, component and field.
float UsableValue(const Component& owner, const char* field, float value, float lowest, float fallback);

// Each coordinate through UsableValue.
Vec3 UsableVector(const Component& owner, const char* field, Vec3 value, float lowest, float fallback);

}  // namespace Platform
