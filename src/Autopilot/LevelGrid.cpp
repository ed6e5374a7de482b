/*
 * Refills the list of numbered buttons, picks one, and answers with a tap if it has a tap point,
 * otherwise a drag toward it, or an empty move when there is no button or no scroll window.
 */
#include "Autopilot/LevelGrid.h"

#include <algorithm>
#include <cmath>

#include "Autopilot/ShownNames.h"

namespace Brindle {

LevelGrid::Move LevelGrid::Next(const ScreenView& screens, int level) {
    screens.NumberedButtons(ShownNames::LevelsScreen, m_Buttons);
    const ScreenView::NumberedButton* wanted = ButtonFor(level);
    if (!wanted) return {};
    if (const std::optional<Platform::Vec2> tap = screens.TapPoint(*wanted->button)) return {tap, std::nullopt};
    const std::optional<Platform::Rect> window = screens.ScrollWindow(ShownNames::LevelsScreen);
    if (!window) return {};
    // Upward brings what lies below the window into it.
    const Platform::Vec2 centre = window->Center();
    const float height = window->Size().y;
    const float toCentre = centre.y - screens.Placed(*wanted->button).Center().y;
    // A button at 300 with the centre at 500 gives 200; if the limits allow that, the finger goes
    // from 400 to 600.
    const float length = std::clamp(std::abs(toCentre), ShortestDrag * height, LongestDrag * height);
    const float way = std::copysign(length, toCentre);
    return {std::nullopt, Drag{{centre.x, centre.y - 0.5f * way}, {centre.x, centre.y + 0.5f * way}}};
}

const ScreenView::NumberedButton* LevelGrid::ButtonFor(int level) const {
    const ScreenView::NumberedButton* furthest = nullptr;
    for (const ScreenView::NumberedButton& shown : m_Buttons) {
        if (shown.number == level) return &shown;
        if (!furthest || shown.number > furthest->number) furthest = &shown;
    }
    // For level 12 with buttons up to 9 this is button 9; with no buttons it is null.
    return furthest;
}

}  // namespace Brindle
