#pragma once
// The screens as a player sees them: which screen is up, where on the glass
// a named button of it is drawn so that a tap clicks it, what its texts
// say, and which of its buttons carry a number (the level grid's).

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"
#include "Platform/UI/Rect.h"

namespace Platform {
class Button;
class Engine;
class GameObject;
}  // namespace Platform

namespace Brindle {

class ScreenView {
public:
    // A button that shows a whole number on it.
    struct NumberedButton {
        const Platform::Button* button = nullptr;
        int number = 0;
    };

    explicit ScreenView(Platform::Engine& engine) : m_Engine(engine) {}

    // Looks at the scene as it is now: its top objects, the screens among them.
    void Look();
    const std::vector<Platform::GameObject*>& Roots() const { return m_Roots; }

    // The screen's root is shown.
    bool Shown(std::string_view screen) const;
    // The object reached by the names, each found below the one before it
    // (at any depth, from the screen's root), is shown.
    bool Shown(std::string_view screen, std::initializer_list<std::string_view> names) const;
    // The whole number a shown text reached so says, if it says one.
    std::optional<int> NumberOn(std::string_view screen, std::initializer_list<std::string_view> names) const;
    // The centre of the named button below the screen, when a tap there would click it now.
    std::optional<Platform::Vec2> TapPoint(std::string_view screen, std::string_view button) const;
    std::optional<Platform::Vec2> TapPoint(const Platform::Button& button) const;
    // No button would take a tap here: a finger may go down without pressing anything.
    bool Free(Platform::Vec2 pixels) const;

    // The shown buttons below the screen whose shown label is a whole number,
    // whether a scroll view lets them be seen now or not.
    void NumberedButtons(std::string_view screen, std::vector<NumberedButton>& found) const;
    // Where a button lies on the screen, in pixels, inside its scroll view's window or out of it.
    Platform::Rect Placed(const Platform::Button& button) const;
    // The window of the first shown scroll view below the screen, in pixels.
    std::optional<Platform::Rect> ScrollWindow(std::string_view screen) const;

private:
    Platform::GameObject* Root(std::string_view screen) const;
    Platform::GameObject* Find(std::string_view screen, std::initializer_list<std::string_view> names) const;

    Platform::Engine& m_Engine;
    std::vector<Platform::GameObject*> m_Roots;
    mutable std::vector<Platform::Button*> m_Buttons;
};

}  // namespace Brindle
