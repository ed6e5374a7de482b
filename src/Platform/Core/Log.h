#pragma once
// One log for the whole engine and game. Lines go to a sink (stderr by
// default) and are kept, the most recent ones, so tests and the headless run
// can read what was said.

#include <cstddef>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    Log();

    // Plain text lines, exactly as given: the game's own lines ("[Zefa Hub] ...")
    // must stand as written.
    void Info(std::string_view text);
    void Warning(std::string_view text);
    void Error(std::string_view text);
    // Engine lines carry their subsystem: "[Content] ...".
    void Info(std::string_view subsystem, std::string_view text);
    void Warning(std::string_view subsystem, std::string_view text);
    void Error(std::string_view subsystem, std::string_view text);

    // Bad data seen every frame is reported once: the first time this exact
    // text comes, later ones are dropped. Returns whether it was written.
    bool ErrorOnce(std::string_view subsystem, std::string_view text);
    bool WarningOnce(std::string_view subsystem, std::string_view text);
    // For a fault met every frame whose message costs a string to build: true
    // the first time this owner asks about this field, false after, without
    // allocating. Build the message only when it says true.
    bool FirstReport(const void* owner, std::string_view field);

    // Redirect hook; an empty sink silences output but lines are still kept.
    void SetSink(Sink sink);
    void SetEcho(bool echo);

    const std::deque<LogLine>& Lines() const { return m_Lines; }
    bool Contains(std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    std::size_t ErrorCount() const;
    void Clear();

    static constexpr std::size_t KeptLines = 4096;

private:
    void Write(LogLevel level, std::string text);

    std::deque<LogLine> m_Lines;
    std::set<std::string, std::less<>> m_Reported;
    struct ReportKey {
        const void* owner;
        std::string field;
    };
    struct ReportKeyOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.owner != b.owner ? std::less<const void*>()(a.owner, b.owner)
                                      : std::string_view(a.field) < std::string_view(b.field);
        }
    };
    struct ReportQuery {
        const void* owner;
        std::string_view field;
    };
    std::set<ReportKey, ReportKeyOrder> m_FirstReports;
    Sink m_Sink;
    bool m_Echo = true;
};

}  // namespace Platform
