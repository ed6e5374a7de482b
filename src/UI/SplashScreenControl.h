#pragma once
// The end of the splash: a cue of the splash animation calls
// LoadNextScene, which loads the authored next scene at once, in place of
// the splash. It does nothing else.

#include <string>

#include "Platform/Core/Component.h"

class SplashScreenControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "SplashScreenControl";

    static void RegisterMethods(Platform::MethodTable<SplashScreenControl>& methods);
    void Read(Platform::Authored& a) override;

    void LoadNextScene();

    std::string m_NextSceneName;
};
