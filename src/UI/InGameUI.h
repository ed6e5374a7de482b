#pragma once
// The display shown while a level is played: the level label, the coins
// (banked and of this level), three gold-bar slots, three hearts for the
// runner's lives, a floating joystick under the finger, the shoot hint at
// the end of the track, and the back, skip-by-video and restart buttons.
// Everything shown is worked out again every frame from the progress store,
// the runner and the touch input.

#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class InGameUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "InGameUI";

    // A held gold bar or a remaining life, and an empty slot.
    static constexpr Platform::Color Filled{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Platform::Color Empty{0.0f, 0.0f, 0.0f, 0.2f};
    static constexpr float HeldGoldBarScale = 1.2f;
    // How fast the joystick grows under a finger and shrinks after it.
    static constexpr float JoystickScaleSpeed = 10.0f;

    static void RegisterMethods(Platform::MethodTable<InGameUI>& methods);

    void Read(Platform::Authored& a) override;

    void ShowShootHint();
    void HideShootHint();
    void BtnBack();
    void BtnSkip();
    void BtnRestart();
    void SeenVideo1();
    void RequestAd();
    void HideNetworkErrorDelayed();

    Platform::Button* m_Back = nullptr;
    Platform::Button* m_Skip = nullptr;
    std::vector<Platform::Texture*> m_CupSprites;
    std::vector<Platform::Image*> m_GoldBars;
    std::vector<Platform::Image*> m_Hearts;
    Platform::Text* m_CoinAmount = nullptr;
    Platform::Text* m_Level = nullptr;
    Platform::RectTransform* JoystickBaseCanvas = nullptr;
    Platform::RectTransform* JoystickBack = nullptr;
    Platform::RectTransform* JoystickFront = nullptr;
    Platform::GameObject* m_ShootHint = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowProgress();
    void ShowLevel();
    void ShowCoins();
    void ShowGoldBars();
    void ShowHearts();
    void ScaleJoystick(bool touching);
    void PlaceJoystick(Platform::Vec3 initPosition, Platform::Vec3 currentPosition);
    Platform::Vec2 OnJoystickCanvas(Platform::Vec3 screenPosition) const;
    bool HasProgress();
};

}  // namespace Dunro::Brindle::UI
