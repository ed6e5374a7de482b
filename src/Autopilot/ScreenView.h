#pragma once
// The screens as a player sees them: which screen is up, and where on the
// glass a named button of it is drawn so that a tap clicks it.

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {
class Engine;
class GameObject;
}  // namespace Platform

namespace Brindle {

class ScreenView {
public:
    explicit ScreenView(Platform::Engine& engine) : m_Engine(engine) {}

    // Looks at the scene as it is now: its top objects, the screens among them.
    void Look();
    const std::vector<Platform::GameObject*>& Roots() const { return m_Roots; }

    // The screen's root is shown.
    bool Shown(std::string_view screen) const;
    // The centre of the named button below the screen, when a tap there would click it now.
    std::optional<Platform::Vec2> TapPoint(std::string_view screen, std::string_view button) const;
    // No button would take a tap here: a finger may go down without pressing anything.
    bool Free(Platform::Vec2 pixels) const;

private:
    Platform::GameObject* Root(std::string_view screen) const;

    Platform::Engine& m_Engine;
    std::vector<Platform::GameObject*> m_Roots;
};

}  // namespace Brindle
