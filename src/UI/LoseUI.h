#pragma once
// The screen shown 2 seconds after the runner is lost: a retry of the same
// level, or skipping it for a rewarded video, which counts it as won.

#include "Platform/Core/Component.h"

namespace Platform {
class Button;
class Image;
class Text;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class LoseUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "LoseUI";

    static void RegisterMethods(Platform::MethodTable<LoseUI>& methods);

    void Read(Platform::Authored& a) override;

    void Retry();
    void Skip();
    void SeenVideo1();
    void RequestAd();
    void HideNetworkErrorDelayed();

    Platform::Button* m_Retry = nullptr;
    Platform::Button* m_Skip = nullptr;
    Platform::Text* m_CoinAmount = nullptr;
    Platform::Text* m_Level = nullptr;
    Platform::Image* m_Player = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowProgress();
};

}  // namespace Dunro::Brindle::UI
