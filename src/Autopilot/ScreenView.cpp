/*
 * Turns names on the screen into live objects, numbers and tap points by searching the scene's
 * object tree. Look stores the scene's top objects, and each lookup by name starts from that
 * stored list through Root, so Look has to run again once those objects change. Find goes down
 * from there name by name; whether the result is shown is asked only afterwards, since the search
 * also passes through hidden objects. What cannot be found comes back as null, false, nullopt or
 * an empty list.
 */
#include "Autopilot/ScreenView.h"

#include <charconv>

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Text.h"

namespace Brindle {

namespace {

// Depth first, hidden objects included: a button that is not drawn has no tap point anyway.
Platform::GameObject* FindBelow(const Platform::Transform& parent, std::string_view name) {
    // A child is tested before its own subtree, and that subtree before the next sibling. When a
    // name occurs twice, the first in this order wins, even if it is hidden and the other is
    // shown.
    for (Platform::Transform* child : parent.Children()) {
        if (child->Object().Name() == name) return &child->Object();
        if (Platform::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// "1000", as the game writes a number; anything else says none.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end must be checked too:
    // "12a" would otherwise read as 12, and "1,000" as 1. A number too big for int sets the status
    // and is refused as well.
    if (text.empty() || status != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The first shown text on the object or below it.
std::optional<int> NumberBelow(const Platform::GameObject& object) {
    const Platform::Text* text = object.GetComponentInChildren<Platform::Text>();
    return text ? WholeNumber(text->m_Text) : std::nullopt;
}

}  // namespace

void ScreenView::Look() {
    m_Roots.clear();
    m_Engine.ActiveScene().GetRoots(m_Roots);
}

// "UI/WinUI": a top object, then the path below it.
Platform::GameObject* ScreenView::Root(std::string_view screen) const {
    const std::size_t slash = screen.find('/');
    // With no slash the position is npos, and substr then gives the whole name.
    const std::string_view top = screen.substr(0, slash);
    for (Platform::GameObject* root : m_Roots) {
        if (root->Name() != top) continue;
        if (slash == std::string_view::npos) return root;
        // A top object of the right name but without the path below it does not end the search:
        // another one of the same name may still have it.
        if (Platform::Transform* found = root->GetTransform().Find(screen.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

// An empty list of names gives the screen's root itself. Each name settles on its first match and
// never goes back: if the first "Item_3" holds no "Lock", a second "Item_3" is not tried.
Platform::GameObject* ScreenView::Find(std::string_view screen, std::initializer_list<std::string_view> names) const {
    Platform::GameObject* found = Root(screen);
    for (std::string_view name : names)
        if (found) found = FindBelow(found->GetTransform(), name);
    return found;
}

bool ScreenView::Shown(std::string_view screen) const {
    const Platform::GameObject* root = Root(screen);
    return root && root->ActiveInHierarchy();
}

// False for an object that is missing as well as for one that is hidden. ShopRound relies on this:
// a lock counts as gone either way.
bool ScreenView::Shown(std::string_view screen, std::initializer_list<std::string_view> names) const {
    const Platform::GameObject* found = Find(screen, names);
    return found && found->ActiveInHierarchy();
}

std::optional<int> ScreenView::NumberOn(std::string_view screen, std::initializer_list<std::string_view> names) const {
    const Platform::GameObject* found = Find(screen, names);
    return found ? NumberBelow(*found) : std::nullopt;
}

std::optional<Platform::Vec2> ScreenView::TapPoint(std::string_view screen, std::string_view button) const {
    const Platform::GameObject* root = Root(screen);
    if (!root || !root->ActiveInHierarchy()) return std::nullopt;
    const Platform::GameObject* found = FindBelow(root->GetTransform(), button);
    // The button must sit on the very object that was found; one on a child of it, or on a later
    // object of the same name, is not looked for.
    const Platform::Button* pressable = found ? found->GetComponent<Platform::Button>() : nullptr;
    if (!pressable) return std::nullopt;
    return TapPoint(*pressable);
}

std::optional<Platform::Vec2> ScreenView::TapPoint(const Platform::Button& button) const {
    return m_Engine.GetUI().TapPoint(button);
}

bool ScreenView::Free(Platform::Vec2 pixels) const { return m_Engine.GetUI().ButtonAt(pixels) == nullptr; }

// The list is refilled from scratch and not sorted by number here. m_Buttons is only working
// space, kept as a member so that its memory is reused from call to call; the buttons themselves
// belong to the scene.
void ScreenView::NumberedButtons(std::string_view screen, std::vector<NumberedButton>& found) const {
    found.clear();
    m_Buttons.clear();
    if (const Platform::GameObject* root = Root(screen)) root->GetComponentsInChildren(m_Buttons);
    for (const Platform::Button* button : m_Buttons)
        if (const std::optional<int> number = NumberBelow(button->Object()))
            found.push_back(NumberedButton{button, *number});
}

Platform::Rect ScreenView::Placed(const Platform::Button& button) const {
    return Platform::PlacementOf(button.Object()).ScreenRect();
}

std::optional<Platform::Rect> ScreenView::ScrollWindow(std::string_view screen) const {
    const Platform::GameObject* root = Root(screen);
    const Platform::ScrollView* view = root ? root->GetComponentInChildren<Platform::ScrollView>() : nullptr;
    if (!view) return std::nullopt;
    return Platform::PlacementOf(view->Object()).ScreenRect();
}

}  // namespace Brindle
