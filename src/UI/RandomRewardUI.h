#pragma once
// The reward boxes, opened after a win with three gold bars: nine closed
// boxes, of which the player opens three, one per gold bar spent. Eight
// hold 10, 20 or 30 coins and one the best reward, an outfit, skin or ball
// not yet owned. Every opened box is saved at once; after the third a
// continue button leads to the next level.

#include <utility>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {
class GameObject;
class Image;
class ParticleEffect;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class RandomRewardUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "RandomRewardUI";

    static constexpr int BoxCount = 9;
    static constexpr int BoxesToOpen = 3;
    // Kinds of best reward.
    static constexpr int Reward_Outfit = 0;
    static constexpr int Reward_Skin = 1;
    static constexpr int Reward_Ball = 2;
    static constexpr int RewardKindCount = 3;
    // Contents of a box: 0, 1, 2 are 10, 20, 30 coins; 3 the best reward.
    static constexpr int Content_BestReward = 3;
    static constexpr int CoinContents = 3;
    static constexpr int CoinsPerContent = 10;
    // A gold bar spent on an opened box.
    static constexpr Platform::Color SpentGold{0.0f, 0.0f, 0.0f, 0.3f};

    static void RegisterMethods(Platform::MethodTable<RandomRewardUI>& methods);

    void Read(Platform::Authored& a) override;

    void Btn_Reward(int boxNumber);
    void HandleBestReward();
    void Btn_Continue();
    // Whether a best reward was found to put in a box: false only when the
    // player owns every outfit, skin and ball.
    bool HasBestReward() const { return m_BestRewardIndex >= 0; }

    int m_RewardCounter = 0;
    std::vector<bool> m_BoxOpened;
    int m_BestRewardType = Reward_Outfit;
    int m_BestRewardIndex = 0;
    std::vector<Platform::Image*> m_RewardBoxes;
    std::vector<Platform::Image*> m_RewardImages;
    std::vector<Platform::Image*> m_GoldImages;
    std::vector<Platform::ParticleEffect*> m_Particles;
    std::vector<Platform::Texture*> m_GoldSprites;
    std::vector<Platform::Texture*> m_RewardSprites;
    std::vector<Platform::Texture*> m_RewardSprites_En;
    Platform::GameObject* m_BtnContinue = nullptr;
    std::vector<int> m_RewardIndex;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;

private:
    // Box i's button calls "Btn_Reward_<i>", the content's way to pass i.
    template <int Box>
    void Btn_RewardBox() {
        Btn_Reward(Box);
    }
    template <int... Boxes>
    static void RegisterBoxes(Platform::MethodTable<RandomRewardUI>& methods, std::integer_sequence<int, Boxes...>);

    void DrawBestReward();
    void FillBoxes(int bestBox);
    void OpenBox(int box);
    void SpendGoldBar();
    void GrantContent(int box);
    void PlayEffectAt(std::size_t effect, const Platform::GameObject* place);

    int CatalogueCount(int kind) const;
    std::vector<bool>* UnlocksOf(int kind) const;
    bool CanBeGranted(int kind, int index) const;
    bool AnyGrantable(int kind) const;
    Platform::Texture* IconOf(int kind, int index) const;
    Platform::Texture* CoinPicture(int content, bool english) const;
    Platform::Image* At(const std::vector<Platform::Image*>& images, int index, const char* field) const;
};

}  // namespace Dunro::Brindle::UI
