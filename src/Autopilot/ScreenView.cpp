#include "Autopilot/ScreenView.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/UI/Button.h"

namespace Brindle {

namespace {

// Depth first, hidden objects included: a button that is not drawn has no tap point anyway.
Platform::GameObject* FindBelow(const Platform::Transform& parent, std::string_view name) {
    for (Platform::Transform* child : parent.Children()) {
        if (child->Object().Name() == name) return &child->Object();
        if (Platform::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void ScreenView::Look() {
    m_Roots.clear();
    m_Engine.ActiveScene().GetRoots(m_Roots);
}

// "UI/WinUI": a top object, then the path below it.
Platform::GameObject* ScreenView::Root(std::string_view screen) const {
    const std::size_t slash = screen.find('/');
    const std::string_view top = screen.substr(0, slash);
    for (Platform::GameObject* root : m_Roots) {
        if (root->Name() != top) continue;
        if (slash == std::string_view::npos) return root;
        if (Platform::Transform* found = root->GetTransform().Find(screen.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

bool ScreenView::Shown(std::string_view screen) const {
    const Platform::GameObject* root = Root(screen);
    return root && root->ActiveInHierarchy();
}

std::optional<Platform::Vec2> ScreenView::TapPoint(std::string_view screen, std::string_view button) const {
    const Platform::GameObject* root = Root(screen);
    if (!root || !root->ActiveInHierarchy()) return std::nullopt;
    const Platform::GameObject* found = FindBelow(root->GetTransform(), button);
    const Platform::Button* pressable = found ? found->GetComponent<Platform::Button>() : nullptr;
    if (!pressable) return std::nullopt;
    return m_Engine.GetUI().TapPoint(*pressable);
}

bool ScreenView::Free(Platform::Vec2 pixels) const { return m_Engine.GetUI().ButtonAt(pixels) == nullptr; }

}  // namespace Brindle
