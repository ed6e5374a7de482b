#include "UI/InGameUI.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"

namespace Dunro::Brindle::UI {

void InGameUI::Read(Platform::Authored& a) { a("m_ShootHint", m_ShootHint); }

void InGameUI::ShowShootHint() {
    if (m_ShootHint) m_ShootHint->SetActive(true);
}

void InGameUI::HideShootHint() {
    if (m_ShootHint) m_ShootHint->SetActive(false);
}

}  // namespace Dunro::Brindle::UI
