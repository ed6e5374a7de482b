#pragma once
// A picture on the interface, tinted by its colour. A filled image shows only
// the fraction `fillAmount` of itself, cut by its fill method (a bar from one
// side, or a sweep about a corner, an edge or the centre).

#include "Platform/UI/Graphic.h"

namespace Platform {

class Texture;

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

class Image : public Graphic {
public:
    static constexpr const char* TypeName = "Image";

    void Read(Authored& a) override;

    // `fillAmount` as the renderer uses it: within 0..1 whatever code wrote.
    float FillFraction() const;

    Texture* m_Sprite = nullptr;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    // The side or corner the fill starts from, counted as the fill method counts them.
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    float fillAmount = 1.0f;

protected:
    void OnCreate() override;
};

}  // namespace Platform
