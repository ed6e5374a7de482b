#pragma once
// Something with a colour that a clip can animate: a screen image or text,
// a text mesh, a mesh renderer's own material. A clip's "color" track finds
// the first component of this kind on its target object.

#include "Platform/Math/Math.h"

namespace Platform {

class ColorTarget {
public:
    virtual Platform::Color Color() const = 0;
    virtual void SetColor(Platform::Color color) = 0;

protected:
    ~ColorTarget() = default;
};

}  // namespace Platform
