#pragma once
// The level grid: 70 level buttons made from one template below a container
// whose layout arranges them (and, in the menu scene, a scroll view lets a
// finger move them, since 70 do not fit a phone's screen). Back, or the back
// key, returns to the start menu.

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class LevelsUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "LevelsUI";
    // The grid holds this many buttons whatever the game scene's levels.
    static constexpr int ButtonCount = 70;

    static void RegisterMethods(Platform::MethodTable<LevelsUI>& methods);

    void Read(Platform::Authored& a) override;

    void BtnBack();

    Platform::GameObject* BtnParent = nullptr;
    Platform::RectTransform* BtnGlow1 = nullptr;
    Platform::GameObject* LevelBtnTemplate1 = nullptr;
    Data::Items* m_Contents = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void MakeButtons();
};

}  // namespace Dunro::Brindle::UI
