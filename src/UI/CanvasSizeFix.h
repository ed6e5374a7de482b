#pragma once
// Fits a screen's rectangle to the device's aspect: 1400 units high and as
// wide as the screen's shape asks (a 1080 x 1920 screen gives 787.5 x 1400),
// so that a canvas matching a height of 1400 is covered edge to edge.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::UI {

class CanvasSizeFix : public Platform::Component {
public:
    static constexpr const char* TypeName = "CanvasSizeFix";
    static constexpr float Height = 1400.0f;

protected:
    void OnCreate() override;
};

}  // namespace Dunro::Brindle::UI
