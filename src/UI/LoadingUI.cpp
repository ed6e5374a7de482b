/*
 * Eases the bar toward the progress of asyncOp each frame, and holds it empty while there is no
 * load.
 */
#include "UI/LoadingUI.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Image.h"

namespace Dunro::Brindle::UI {

void LoadingUI::Read(Platform::Authored& a) { a("m_LoadingBar", m_LoadingBar); }

void LoadingUI::OnUpdate() {
    if (!m_LoadingBar) return Platform::ReportBadField(*this, TypeName, "m_LoadingBar", "is not set; no bar");
    if (!asyncOp) {
        m_LoadingBar->fillAmount = 0.0f;
        return;
    }
    const float fill = m_LoadingBar->fillAmount;
    // From 0.2 toward 0.7 in a 0.02 s frame: 0.02 x 1.2 x 0.5 = 0.012, so 0.212.
    m_LoadingBar->fillAmount = fill + GetEngine().GetTime().DeltaTime() * BarSpeed * (asyncOp->Progress() - fill);
}

}  // namespace Dunro::Brindle::UI
