#include "Platform/Services/Application.h"

#include "Platform/Core/Log.h"

namespace Platform {

Application::Application(Log& log) : m_Log(log) {}

NetworkReachability Application::InternetReachability() const {
    return m_Reachability.value_or(NetworkReachability::NotReachable);
}

void Application::OverrideReachability(std::optional<NetworkReachability> reachability) {
    m_Reachability = reachability;
}

bool Application::OpenUrl(std::string_view url) {
    m_LastOpenedUrl = std::string(url);
    m_Log.Info("App", "open link " + m_LastOpenedUrl);
    return true;
}

}  // namespace Platform
