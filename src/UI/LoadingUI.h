#pragma once
// The loading screen: a bar that closes 1.2 x the frame time of its distance
// to the background load's progress each frame, so it runs smoothly behind
// the load and never passes it. Empty until the load has begun.

#include "Platform/Core/Component.h"

namespace Platform {
class Image;
class SceneLoad;
}  // namespace Platform

namespace Dunro::Brindle::UI {

class LoadingUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "LoadingUI";
    // The share of the remaining distance the bar closes per second of frame time.
    static constexpr float BarSpeed = 1.2f;

    void Read(Platform::Authored& a) override;

    Platform::Image* m_LoadingBar = nullptr;
    // Set by the level button that started the load; none until then.
    const Platform::SceneLoad* asyncOp = nullptr;

protected:
    void OnUpdate() override;
};

}  // namespace Dunro::Brindle::UI
