#pragma once
// A small screen with a continue button and a rewarded video worth 100
// coins. Nothing in the game opens it yet.

#include "Platform/Core/Component.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
}

namespace Dunro::Brindle::UI {

class RewardUnockUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "RewardUnockUI";
    static constexpr int VideoCoins = 100;

    static void RegisterMethods(Platform::MethodTable<RewardUnockUI>& methods);

    void Read(Platform::Authored& a) override;

    void Continue();
    // Without the click the other video buttons make.
    void WatchVideo();
    void SeenVideo1();
    void RequestAd();
    void HideNetworkErrorDelayed();

    Platform::Button* m_Continue = nullptr;
    Platform::Button* m_WatchVideo = nullptr;
    Platform::Text* m_CoinAmount = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Dunro::Brindle::UI
