#include "UI/LevelStartUI.h"

#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::UI {

void LevelStartUI::Read(Platform::Authored& a) { a("m_PowerButtons", m_PowerButtons); }

void LevelStartUI::SetPowerButton(int powerNumber) {
    for (Platform::GameObject* button : m_PowerButtons)
        if (button) button->SetActive(false);
    if (powerNumber < 0 || static_cast<std::size_t>(powerNumber) >= m_PowerButtons.size()) {
        GetEngine().GetLog().ErrorOnce("UI", "LevelStartUI has no power button " + std::to_string(powerNumber));
        return;
    }
    if (Platform::GameObject* button = m_PowerButtons[static_cast<std::size_t>(powerNumber)]) button->SetActive(true);
}

}  // namespace Dunro::Brindle::UI
