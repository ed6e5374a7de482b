#include "Platform/UI/Button.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

void Button::Read(Authored& a) {
    a("interactable", m_Interactable);
    onClick.Read(a, "onClick");
}

// A button hidden while pressed forgets the press: showing it again does not
// let the release click it.
void Button::OnDisable() { m_PressMark = 0; }

void Button::Click() { onClick.Invoke(GetEngine().GetLog()); }

}  // namespace Platform
