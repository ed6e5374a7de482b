#pragma once
// What the player does this frame: touches, the primary mouse button, keys and
// the screen size. A backend (window or headless timeline) writes it at the
// start of each frame; game components only read it.

#include <array>
#include <cstddef>

#include "Platform/Math/Math.h"

namespace Platform {

enum class Key { Space, UpArrow, DownArrow, LeftArrow, RightArrow, Escape, Return, Count };

struct Touch {
    int id = 0;
    // Pixels, origin at the lower left of the screen.
    Vec2 position{0.0f};
};

class Input {
public:
    static constexpr std::size_t MaxTouches = 10;

    int TouchCount() const { return static_cast<int>(m_TouchCount); }
    const Touch& GetTouch(int index) const;
    bool MouseButtonHeld() const { return m_MouseHeld; }
    Vec2 MousePosition() const { return m_MousePosition; }
    // The key went down in this frame.
    bool KeyDown(Key key) const { return m_KeyDown[Index(key)]; }
    bool KeyHeld(Key key) const { return m_KeyHeld[Index(key)]; }
    int ScreenWidth() const { return m_ScreenWidth; }
    int ScreenHeight() const { return m_ScreenHeight; }

    // Backend side.
    void BeginFrame();  // forgets this frame's key-down edges
    void SetScreenSize(int width, int height);
    void SetTouches(const Touch* touches, std::size_t count);
    void SetMouse(bool held, Vec2 position);
    void SetKey(Key key, bool held);

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::array<Touch, MaxTouches> m_Touches{};
    std::size_t m_TouchCount = 0;
    bool m_MouseHeld = false;
    Vec2 m_MousePosition{0.0f};
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_KeyDown{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_KeyHeld{};
    // A phone held upright.
    int m_ScreenWidth = 1080;
    int m_ScreenHeight = 1920;
};

}  // namespace Platform
