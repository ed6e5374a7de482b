/*
 * Finds what lies under a screen point by walking the root canvases and, in each, the object tree
 * depth first. The walk hands every object's placement down, so a child is placed from its
 * parent's result, and it ends at the first object that contains the point and is a pointer
 * target. A second walk then climbs the parents from that object to the button that owns it.
 */
#include "Platform/UI/UIRaycast.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/ScrollView.h"

namespace Platform {

namespace {

// A button takes the pointer even without a graphic; a graphic does so only while its
// m_RaycastTarget is set.
bool IsPointerTarget(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<const Button*>(component.get())) return true;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->m_RaycastTarget)
            return true;
    }
    return false;
}

// The top-most target at `point` (canvas units) in the shown tree of `object`.
const GameObject* TopTarget(const GameObject& object, const RectPlacement& here, Vec2 point) {
    // Content scrolled out of a scroll view's window cannot be touched.
    if (object.GetComponent<ScrollView>() && !here.CanvasRect().Contains(point)) return nullptr;
    const auto& children = object.GetTransform().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const GameObject& below = (*child)->Object();
        // Skipping a hidden or destroyed child drops its whole subtree, since the recursion never
        // enters it.
        if (below.IsDestroyed() || !below.ActiveSelf()) continue;
        if (const GameObject* hit = TopTarget(below, PlaceBelow(here, below), point)) return hit;
    }
    if (here.Contains(point) && IsPointerTarget(object)) return &object;
    return nullptr;
}

Button* OwningButton(const GameObject& target, const GameObject& canvasObject) {
    const GameObject* object = &target;
    while (true) {
        if (Button* button = object->GetComponent<Button>()) return button;
        const Transform* parent = object->GetTransform().Parent();
        // The canvas object itself is still asked for a button; nothing above it is.
        if (object == &canvasObject || !parent) return nullptr;
        object = &parent->Object();
    }
}

}  // namespace

UIHit RaycastCanvases(const std::vector<Canvas*>& bottomFirst, Vec2 pixels) {
    for (auto canvas = bottomFirst.rbegin(); canvas != bottomFirst.rend(); ++canvas) {
        if (!(*canvas)->IsRoot()) continue;
        const RectPlacement placement = (*canvas)->Placement();
        const GameObject& root = (*canvas)->Object();
        // The tree is searched in canvas units: at 2 pixels per unit, the pixel (300, 500) becomes
        // (150, 250).
        if (const GameObject* target = TopTarget(root, placement, pixels / placement.pixelsPerUnit))
            return UIHit{target, OwningButton(*target, root)};
    }
    return UIHit{};
}

}  // namespace Platform
