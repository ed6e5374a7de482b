#pragma once
// A texture shown as it is, tinted by its colour, through a window of its
// texture coordinates (position and size, 0..1 the whole texture).

#include "Platform/UI/Graphic.h"

namespace Platform {

class Texture;

class RawImage : public Graphic {
public:
    static constexpr const char* TypeName = "RawImage";

    void Read(Authored& a) override;

    Texture* m_Texture = nullptr;
    Vec2 m_UvPosition{0.0f};
    Vec2 m_UvSize{1.0f};
};

}  // namespace Platform
