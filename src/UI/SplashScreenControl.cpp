#include "UI/SplashScreenControl.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/BadField.h"

void SplashScreenControl::RegisterMethods(Platform::MethodTable<SplashScreenControl>& methods) {
    methods.Add("LoadNextScene", &SplashScreenControl::LoadNextScene);
}

void SplashScreenControl::Read(Platform::Authored& a) { a.SceneName("m_NextSceneName", m_NextSceneName); }

// A scene the content lacks is the scene manager's one line, and the splash stays.
void SplashScreenControl::LoadNextScene() {
    if (m_NextSceneName.empty()) return Platform::ReportBadField(*this, TypeName, "m_NextSceneName", "is empty");
    GetEngine().Scenes().LoadScene(m_NextSceneName);
}
