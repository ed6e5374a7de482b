#pragma once
// What images, raw images and texts share: a colour, which an animation clip
// may drive through SetColor/Color, and whether the element catches the
// pointer. A pointer target covers whatever lies under it: a tap on it goes
// to the button it belongs to (the nearest one at or above it), or nowhere.

#include "Platform/Animation/ColorTarget.h"
#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Graphic : public Component, public ColorTarget {
public:
    virtual Platform::Color Color() const { return m_Color; }
    virtual void SetColor(Platform::Color color) { m_Color = color; }

    bool m_RaycastTarget = true;

protected:
    // The shared fields, "color" and "raycastTarget".
    void ReadGraphic(Authored& a);

    Platform::Color m_Color;
};

}  // namespace Platform
