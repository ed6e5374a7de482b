#pragma once
// The first screen of the game scene: the level label, the coins, the
// pictures of the chosen skin, outfit and ball, one bonus power offered for
// a rewarded video, the three shop buttons, a settings button that reveals
// the mute button, and the exit to the menu. A tap in the lowest 30 % of the
// screen (or the Up Arrow) starts the level.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class LevelStartUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "LevelStartUI";
    // A tap at most this share of the screen's height above its bottom starts the level.
    static constexpr float StartTapHeight = 0.3f;

    static void RegisterMethods(Platform::MethodTable<LevelStartUI>& methods);

    void Read(Platform::Authored& a) override;

    // Shows only the button of the offered power (index 0..3).
    void SetPowerButton(int powerNumber);
    void BtnSettings();
    void BtnMute();
    void Btn_Skins();
    void Btn_Outfits();
    void Btn_Balls();
    void Btn_Exit();
    void Btn_Random_Video();
    void SeenVideo1();
    void RequestAd();
    void HideNetworkErrorDelayed();

    std::vector<Platform::Texture*> m_Sound;
    Platform::Text* m_CoinAmount = nullptr;
    Platform::Text* m_Level = nullptr;
    Platform::Button* m_Settings = nullptr;
    Platform::Button* m_Mute = nullptr;
    Platform::Image* m_MuteImage = nullptr;
    std::vector<Platform::GameObject*> m_PowerButtons;
    Platform::Image* m_SkinImage = nullptr;
    Platform::Image* m_OutfitImage = nullptr;
    Platform::Image* m_BallImage = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool StartRequested();
    void StartLevel();
    void ShowChosenItems();
    void ShowSoundState();
    void HidePowerButtons();
    void OpenShop(Platform::GameObject* shop, const char* field);

    // The mouse button as it was last frame: a press counts in its first frame
    // only, and a button held since before the screen showed is no press.
    bool m_MouseWasHeld = false;
};

}  // namespace Dunro::Brindle::UI
