#pragma once
// What the game asks of the operating system: internet reachability, whether
// it runs on Android, opening a web link, quitting. Each answer can be fixed
// from the command line so that every path runs offline and in tests.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Log;

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    explicit Application(Log& log);

    // From the operating system (an interface other than loopback that is up
    // and carries a default route), unless overridden. Reads two small system
    // files and sends nothing, so it can be asked before every advert.
    NetworkReachability InternetReachability() const;
    // The same reading under another root: `systemRoot`/proc/net/route and
    // `systemRoot`/sys/class/net/<interface>/operstate.
    static NetworkReachability ReachabilityFromSystem(const std::filesystem::path& systemRoot);
    void OverrideReachability(std::optional<NetworkReachability> reachability);

    bool IsAndroid() const { return m_IsAndroid; }
    void SetIsAndroid(bool isAndroid) { m_IsAndroid = isAndroid; }

    // Opens an http or https link in the user's browser (xdg-open, started
    // without a shell and not waited for). Any other scheme, and any link
    // with a space or a control character, is refused and logged. Returns
    // whether it was handed on.
    bool OpenUrl(std::string_view url);
    static bool IsOpenableLink(std::string_view url);
    // The last link accepted (tests read it).
    const std::string& LastOpenedUrl() const { return m_LastOpenedUrl; }
    // With opening off (headless runs, tests) links are logged, not launched.
    void SetLaunchLinks(bool launch) { m_LaunchLinks = launch; }

    void Quit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }

private:
    bool Launch(const std::string& url);

    Log& m_Log;
    std::optional<NetworkReachability> m_Reachability;
    bool m_IsAndroid = false;
    bool m_LaunchLinks = false;
    bool m_QuitRequested = false;
    std::string m_LastOpenedUrl;
};

}  // namespace Platform
