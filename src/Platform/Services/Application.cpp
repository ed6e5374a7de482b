#include "Platform/Services/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include "Platform/Core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

extern char** environ;

namespace Platform {

namespace {

// Route flag from the kernel's table: the route is usable.
constexpr unsigned RouteUp = 0x1;
constexpr std::string_view Loopback = "lo";
constexpr std::string_view DefaultDestination = "00000000";

// An interface counts as up when the kernel says "up", or "unknown", which is
// what tunnels and many virtual links report while they carry traffic. When
// there is no state to read, the route's own flag has to do.
bool InterfaceIsUp(const std::filesystem::path& systemRoot, const std::string& interfaceName) {
    std::ifstream stateFile(systemRoot / "sys/class/net" / interfaceName / "operstate");
    std::string state;
    if (!(stateFile >> state)) return true;
    return state == "up" || state == "unknown";
}

bool HasSchemeOf(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = url[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != scheme[i]) return false;
    }
    return true;
}

bool IsSpaceOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

// A refused link goes into the log as it came, with its control characters
// spelled out so that it cannot break or forge log lines.
std::string Printable(std::string_view url) {
    std::string text;
    for (const char c : url) {
        if (IsSpaceOrControl(c) && c != ' ') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

void ReapWhenDone(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

Application::Application(Log& log) : m_Log(log) {}

NetworkReachability Application::InternetReachability() const {
    if (m_Reachability) return *m_Reachability;
#ifdef __EMSCRIPTEN__
    // The page has no kernel tables to read: the browser says whether it is
    // online, and a phone's browser whether over its carrier's network.
    // clang-format off
    const int online = EM_ASM_INT({
        if (!navigator.onLine) return 0;
        return navigator.connection && navigator.connection.type === "cellular" ? 1 : 2;
    });
    // clang-format on
    if (online == 0) return NetworkReachability::NotReachable;
    return online == 1 ? NetworkReachability::ReachableViaCarrierDataNetwork
                       : NetworkReachability::ReachableViaLocalAreaNetwork;
#else
    return ReachabilityFromSystem("/");
#endif
}

NetworkReachability Application::ReachabilityFromSystem(const std::filesystem::path& systemRoot) {
    // Columns: Iface Destination Gateway Flags ..., numbers in hexadecimal.
    std::ifstream table(systemRoot / "proc/net/route");
    std::string line;
    std::getline(table, line);  // the heading
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string interfaceName, destination, gateway;
        unsigned flags = 0;
        fields >> interfaceName >> destination >> gateway >> std::hex >> flags;
        if (!fields || interfaceName == Loopback || destination != DefaultDestination || (flags & RouteUp) == 0)
            continue;
        if (InterfaceIsUp(systemRoot, interfaceName)) return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

void Application::OverrideReachability(std::optional<NetworkReachability> reachability) {
    m_Reachability = reachability;
}

bool Application::IsOpenableLink(std::string_view url) {
    if (!HasSchemeOf(url, "http://") && !HasSchemeOf(url, "https://")) return false;
    for (const char c : url)
        if (IsSpaceOrControl(c)) return false;
    return true;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsOpenableLink(url)) {
        m_Log.Error("App", "refused to open \"" + Printable(url) + "\": only http and https links without spaces");
        return false;
    }
    m_LastOpenedUrl = std::string(url);
    if (!m_LaunchLinks) {
        m_Log.Info("App", "open link " + m_LastOpenedUrl + " (not launched in this run)");
        return true;
    }
    return Launch(m_LastOpenedUrl);
}

bool Application::Launch(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // In the browser the link opens in a tab of its own, apart from the game's page.
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
    m_Log.Info("App", "open link " + url);
    return true;
#endif
    // An argument vector, never a shell: the link reaches the opener as one word.
    std::string program = "xdg-open";
    std::string argument = url;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) {
        m_Log.Error("App", "cannot start " + program + " for " + url + " (" +
                               std::error_code(error, std::generic_category()).message() + ")");
        return false;
    }
    // The game does not wait for the browser; a waiter thread collects the
    // opener when it exits so that no zombie stays behind.
    std::thread(ReapWhenDone, child).detach();
    m_Log.Info("App", "open link " + url);
    return true;
}

}  // namespace Platform
