#pragma once
// The screen shown 3 seconds after a won level: it counts the level's coins
// up one a frame, shows the three gold bars when three were collected,
// offers 100 coins for a rewarded video, and continues to the reward boxes
// (three gold bars held) or to the next level. By the time it shows, the
// level flow has banked the coins, advanced the level number and saved.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class Button;
class Image;
class ParticleEffect;
class Text;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class WinUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "WinUI";

    static constexpr int State_Counting = 0;
    static constexpr int State_Counted = 1;
    static constexpr int VideoCoins = 100;
    static constexpr int GoldBarsForRewardBoxes = 3;
    // After the count: the three gold bars appear at these seconds.
    static constexpr float GoldImageDelays[] = {1.0f, 1.5f, 2.0f};

    static void RegisterMethods(Platform::MethodTable<WinUI>& methods);

    void Read(Platform::Authored& a) override;

    // Starts the presentation: every celebration effect plays.
    void Restart();
    void Continue();
    void WatchVideo();
    void SeenVideo1();
    void ShowGold();
    void RequestAd();
    void HideNetworkErrorDelayed();

    Platform::Button* m_Continue = nullptr;
    Platform::Button* m_WatchVideo = nullptr;
    Platform::Text* m_CoinAmount = nullptr;
    Platform::Text* m_Level = nullptr;
    Platform::Text* m_Reward = nullptr;
    std::vector<Platform::ParticleEffect*> m_Particles;
    std::vector<Platform::Image*> m_GoldImages;
    int m_GoldCounter = 0;
    int m_State = State_Counting;
    int m_CoinCounter = 0;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void CountCoins();
    void ShowProgress();
    void ShowLevel();
    void SetGoldImageShown(std::size_t index, bool shown);
};

}  // namespace Dunro::Brindle::UI
