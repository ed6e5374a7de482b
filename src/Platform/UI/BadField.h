#pragma once
// One warning for an authored value of an interface component that cannot be
// used, naming the object, the class and the field; the caller keeps a safe value.

#include <string_view>

namespace Platform {

class Component;

void ReportBadField(const Component& component, std::string_view type, std::string_view field,
                    std::string_view problem);

}  // namespace Platform
