#pragma once
// The start menu: the logo in the language in force, play (to the level
// grid), exit (to the rate question, over the menu), the store page and the
// English/Persian toggle with its flag. The back key asks the rate question,
// or, with the question up, takes it away again.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
class Image;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class StoreLinks;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class StartUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "StartUI";

    static void RegisterMethods(Platform::MethodTable<StartUI>& methods);

    void Read(Platform::Authored& a) override;

    void Btn_LevelsUI();
    void BtnExit();
    void BtnChangeLanguage();
    void BtnPossibleTheft();

    Platform::GameObject* RateQuestionUI = nullptr;
    // 0 after switching to Persian, 1 after switching to English.
    std::vector<Platform::Texture*> m_FlagIcons;
    // 0 while Persian is in force, 1 in any other language.
    std::vector<Platform::Texture*> m_Logos;
    Platform::Image* m_Flag = nullptr;
    Platform::Image* m_LogoImage = nullptr;
    Data::StoreLinks* m_Links = nullptr;

protected:
    void OnStart() override { ShowLogo(); }
    void OnUpdate() override;

private:
    void ShowLogo();
    void ShowFlag(std::size_t index);
    void OnBackKey();
};

}  // namespace Dunro::Brindle::UI
