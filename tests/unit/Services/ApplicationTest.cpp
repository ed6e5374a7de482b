/*
 * Checks how Application judges the network and handles links. Reachability is worked out from a
 * folder laid out like the system's root, so the table cases write their own route table and
 * interface state under a temporary folder. Link cases look at the answer, the last opened address
 * and the log together. The launch cases put a small script named xdg-open first on the search
 * path and read back what it was given.
 */
#include "Platform/Services/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "Platform/Core/Log.h"

namespace {

using Platform::Application;
using Platform::Log;
using Platform::NetworkReachability;
namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() : app(log) {
        // mkdtemp writes the final name over the X's in place, so it needs a string of our own
        // that it may change.
        std::string pattern = (fs::temp_directory_path() / "brindle-app-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        log.SetEcho(false);
    }
    ~ApplicationTest() override {
        // The overload with an error code does not throw when something cannot be removed, which
        // matters inside a destructor.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
    Log log;
    Application app;
};

TEST_F(ApplicationTest, AnOverriddenReachabilityStandsUntilCleared) {
    app.OverrideReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    app.OverrideReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(app.InternetReachability(), NetworkReachability::NotReachable);
    app.OverrideReachability(std::nullopt);
    // The expected value is read from the real system at the same moment, so the case holds on a
    // machine with or without a network.
    EXPECT_EQ(app.InternetReachability(), Application::ReachabilityFromSystem("/"));
}

struct NetworkCase {
    const char* name;
    const char* routes;  // rows of the kernel's route table below its heading; null: no table at all
    const char* interfaceName;
    const char* state;  // its operstate; null: none to read
    NetworkReachability expected;
};

class ReachabilityTest : public ApplicationTest, public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(ReachabilityTest, ComesFromTheDefaultRouteOfAnInterfaceThatIsUp) {
    // The heading is written whenever routes is not null, so an empty string gives a table with a
    // heading and no rows, while null leaves the file out altogether.
    const NetworkCase& c = GetParam();
    if (c.routes)
        WriteText(folder / "proc/net/route",
                  std::string("Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n") +
                      c.routes);
    if (c.state) WriteText(folder / "sys/class/net" / c.interfaceName / "operstate", std::string(c.state) + "\n");
    EXPECT_EQ(Application::ReachabilityFromSystem(folder), c.expected);
}

constexpr auto Lan = NetworkReachability::ReachableViaLocalAreaNetwork;
constexpr auto None = NetworkReachability::NotReachable;

// Addresses and flags are in hexadecimal. Destination 00000000 with mask 00000000 is the default
// route, and the lowest flag bit means the route is up: 0003 has it and 0002 has not. An interface
// state of "unknown" still counts for tun0, but not for the loopback interface.
INSTANTIATE_TEST_SUITE_P(
    Tables, ReachabilityTest,
    ::testing::Values(NetworkCase{"DefaultRouteOnAnInterfaceThatIsUp",
                                  "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                                  "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
                                  "eth0", "up", Lan},
                      NetworkCase{"OnlyALocalRoute", "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n",
                                  "eth0", "up", None},
                      NetworkCase{"DefaultRouteOnLoopback",
                                  "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "lo", "unknown", None},
                      NetworkCase{"DefaultRouteNotUp", "eth0\t00000000\t0100A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n",
                                  "eth0", "up", None},
                      NetworkCase{"CableOut", "wlan0\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
                                  "wlan0", "down", None},
                      NetworkCase{"TunnelReportingUnknown",
                                  "tun0\t00000000\t00000000\t0001\t0\t0\t50\t00000000\t0\t0\t0\n", "tun0", "unknown",
                                  Lan},
                      NetworkCase{"NoStateToRead", "eth0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n",
                                  "eth0", nullptr, Lan},
                      NetworkCase{"NoRouteTable", nullptr, "eth0", "up", None},
                      NetworkCase{"EmptyRouteTable", "", "eth0", "up", None}),
    [](const auto& info) { return std::string(info.param.name); });

struct LinkCase {
    const char* name;
    std::string url;
    bool accepted;
};

class LinkTest : public ApplicationTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, OnlyWebLinksWithoutSpacesOrControlCharactersAreHandedOn) {
    const LinkCase& c = GetParam();
    // An accepted link goes first, so that a refused one can be seen to leave LastOpenedUrl alone.
    // Clearing the log then makes the counts below belong to the second link only.
    app.OpenUrl("https://earlier.example");
    log.Clear();

    EXPECT_EQ(app.OpenUrl(c.url), c.accepted);
    EXPECT_EQ(app.LastOpenedUrl(), c.accepted ? c.url : "https://earlier.example");
    EXPECT_EQ(log.ErrorCount(), c.accepted ? 0u : 1u);
    // Accepted or refused, a link gives exactly one line; only a refusal counts as an error.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines().back().text.find('\n'), std::string::npos) << "a refused link cannot add a log line";
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    ::testing::Values(LinkCase{"Http", "http://example.org", true},
                      LinkCase{"HttpsWithQuery", "https://example.org/app?id=x.y&r=1#top", true},
                      LinkCase{"CapitalScheme", "HTTPS://EXAMPLE.ORG/", true},
                      LinkCase{"File", "file:///etc/passwd", false}, LinkCase{"Script", "javascript:alert(1)", false},
                      LinkCase{"OtherScheme", "ftp://example.org", false}, LinkCase{"SchemeOnly", "https://", false},
                      LinkCase{"Space", "http://x y", false}, LinkCase{"LeadingSpace", " https://example.org", false},
                      LinkCase{"Newline", "https://example.org\nFake line", false},
                      LinkCase{"Tab", "https://example.org\t", false},
                      LinkCase{"Delete", "https://example.org\x7f", false},
                      LinkCase{"Nul", std::string("https://a\0b", 11), false}, LinkCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Links really launched, through an opener of our own first on the search path.
class LaunchTest : public ApplicationTest {
protected:
    // The search path belongs to the whole process, so it is saved here and put back by the
    // destructor for the tests that follow.
    LaunchTest() {
        const char* path = std::getenv("PATH");
        m_SavedPath = path ? path : "";
        app.SetLaunchLinks(true);
    }
    ~LaunchTest() override { setenv("PATH", m_SavedPath.c_str(), 1); }

    // The script writes its argument count and first argument to "opened.part" and only then
    // renames it to "opened". A test that sees "opened" therefore finds it complete, never half
    // written.
    void InstallOpener() {
        const fs::path opener = folder / "bin" / "xdg-open";
        WriteText(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + (folder / "opened.part").string() +
                              "\"\nmv \"" + (folder / "opened.part").string() + "\" \"" + (folder / "opened").string() +
                              "\"\n");
        chmod(opener.c_str(), 0755);
        // The old path stays behind our folder because the script itself still has to find mv.
        setenv("PATH", ((folder / "bin").string() + ":" + m_SavedPath).c_str(), 1);
    }

    // Goes through the numbered folders of /proc and counts those whose parent is this process and
    // whose state is Z. A process that vanishes during the walk gives an empty text, the
    // extraction fails and it is not counted.
    static int ZombieChildren() {
        int zombies = 0;
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string number = entry.path().filename().string();
            if (number.find_first_not_of("0123456789") != std::string::npos) continue;
            std::istringstream stat(ReadText(entry.path() / "stat"));
            std::string pid, name, state;
            long parent = 0;
            // The name is in parentheses and has no spaces for the opener's shell.
            if (stat >> pid >> name >> state >> parent && parent == getpid() && state == "Z") ++zombies;
        }
        return zombies;
    }

    template <class Condition>
    static bool WaitFor(Condition condition) {
        // A steady clock keeps the limit at 10 seconds even if the system time is changed. The
        // condition is tried before the first sleep, so one that already holds costs no wait.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

private:
    std::string m_SavedPath;
};

TEST_F(LaunchTest, TheLinkReachesTheOpenerAsOneArgumentWithoutAShellAndTheOpenerIsReaped) {
    InstallOpener();
    // Any shell that expanded the link would create this file. The link spells the space in the
    // touch command as ${IFS}, since a link with a real space would be refused before reaching the
    // opener.
    const fs::path marker = folder / "shell-ran";
    const std::string url = "https://example.org/?a=$(touch${IFS}" + marker.string() + ");b=`id`&c=*";

    EXPECT_TRUE(app.OpenUrl(url));

    ASSERT_TRUE(WaitFor([&] { return fs::exists(folder / "opened"); }));
    // The leading 1 is the script's argument count: the $, ;, backquotes and * arrived unsplit and
    // unexpanded.
    EXPECT_EQ(ReadText(folder / "opened"), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));
    // The file can appear before the script has exited and been waited for, so the absence of
    // zombies is polled for rather than checked once.
    EXPECT_TRUE(WaitFor([] { return ZombieChildren() == 0; }));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(LaunchTest, AMissingOpenerIsOneErrorAndNoCrash) {
    // The folder "empty" is never made, so the search finds no opener at all, not even one
    // installed on the machine.
    setenv("PATH", (folder / "empty").c_str(), 1);
    EXPECT_FALSE(app.OpenUrl("https://example.org"));
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("xdg-open"));
}

}  // namespace
