#pragma once
// The question shown when the player wants to leave: rate the game (its
// rating page), leave (the game quits, progress saved as on closing the
// window), or go back to the start menu.

#include "Platform/Core/Component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class StoreLinks;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class RateQuestionUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "RateQuestionUI";

    static void RegisterMethods(Platform::MethodTable<RateQuestionUI>& methods);

    void Read(Platform::Authored& a) override;

    void BtnRate();
    void BtnExit();
    void BtnBack();

    Platform::Button* m_Rate = nullptr;
    Platform::Button* m_Exit = nullptr;
    Data::StoreLinks* m_Links = nullptr;
};

}  // namespace Dunro::Brindle::UI
