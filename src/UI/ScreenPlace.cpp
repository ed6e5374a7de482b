/*
 * Moves an object onto another, in canvas units when it has a rectangle and by plain position
 * otherwise.
 */
#include "UI/ScreenPlace.h"

#include "Platform/Core/GameObject.h"
#include "Platform/UI/RectPlacement.h"
#include "Platform/UI/RectTransform.h"

namespace Dunro::Brindle::UI {

void PlaceOnto(Platform::GameObject& mover, const Platform::GameObject& place) {
    auto* rect = mover.GetComponent<Platform::RectTransform>();
    if (!rect) {
        mover.GetTransform().SetPosition(place.GetTransform().Position());
        return;
    }
    const Platform::RectPlacement now = Platform::PlacementOf(mover);
    const Platform::Vec2 target = Platform::PlacementOf(place).CanvasRect().Center();
    const Platform::Vec2 ownScale{mover.GetTransform().LocalScale()};
    // Dividing out the mover's own scale leaves that of its parents: 3 / 1.5 = 2, so a target 100
    // away shifts the anchored position by 50.
    const Platform::Vec2 parentScale = now.scale / ownScale;
    if (parentScale.x == 0.0f || parentScale.y == 0.0f) return;
    rect->m_AnchoredPosition += (target - now.pivot) / parentScale;
}

}  // namespace Dunro::Brindle::UI
