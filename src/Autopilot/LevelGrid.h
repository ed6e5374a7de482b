#pragma once
// The level grid of the menu as a player uses it: he looks for the button
// of the level he means to play among the numbered (unlocked) buttons and
// taps it where it is drawn; when it lies outside the grid's window he
// drags the grid, so far toward the button as the window lets one drag go,
// and looks again. The grid is in order, so he knows which way the button
// lies before he sees it. A level with no unlocked button (progress the
// grid does not show) is played from the furthest button there is.

#include <optional>
#include <vector>

#include "Autopilot/ScreenView.h"
#include "Platform/Math/Math.h"

namespace Brindle {

class LevelGrid {
public:
    // One drag covers at most this much of the window's height, so it begins and ends inside it.
    static constexpr float LongestDrag = 0.6f;
    // And at least this much: a shorter one would not take the grid from its buttons.
    static constexpr float ShortestDrag = 0.1f;

    struct Drag {
        Platform::Vec2 from{0.0f};
        Platform::Vec2 to{0.0f};
    };
    // What the finger does next: a tap on the level's button, or a drag of the grid.
    struct Move {
        std::optional<Platform::Vec2> tap;
        std::optional<Drag> drag;
    };

    // `level` counts from 1, as the buttons do; nothing while no numbered button is shown.
    Move Next(const ScreenView& screens, int level);

private:
    const ScreenView::NumberedButton* ButtonFor(int level) const;

    std::vector<ScreenView::NumberedButton> m_Buttons;
};

}  // namespace Brindle
