/*
 * Funnels each message through Write, which stores the line, trims the history and hands it to the
 * sink while echo is on. ErrorOnce and WarningOnce share one set of finished texts, whereas
 * FirstReport keeps its own set by owner and field and writes nothing itself. The queries read
 * only the kept lines, so a trimmed or cleared line no longer counts.
 */
#include "Platform/Core/Log.h"

#include <algorithm>
#include <cstdio>

namespace Platform {

namespace {
std::string Prefixed(std::string_view subsystem, std::string_view text) {
    std::string line;
    // The 3 covers both brackets and the space: "Content" and "ok" need 7 + 2 + 3 = 12 characters.
    line.reserve(subsystem.size() + text.size() + 3);
    line.append("[").append(subsystem).append("] ").append(text);
    return line;
}

void PrintToStderr(const LogLine& line) {
    const char* level = line.level == LogLevel::Error ? "error: " : line.level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", level, line.text.c_str());
}
}  // namespace

Log::Log() : m_Sink(PrintToStderr) {}

void Log::Info(std::string_view text) { Write(LogLevel::Info, std::string(text)); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, std::string(text)); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, std::string(text)); }
void Log::Info(std::string_view subsystem, std::string_view text) { Write(LogLevel::Info, Prefixed(subsystem, text)); }
void Log::Warning(std::string_view subsystem, std::string_view text) {
    Write(LogLevel::Warning, Prefixed(subsystem, text));
}
void Log::Error(std::string_view subsystem, std::string_view text) {
    Write(LogLevel::Error, Prefixed(subsystem, text));
}

bool Log::ErrorOnce(std::string_view subsystem, std::string_view text) {
    std::string line = Prefixed(subsystem, text);
    // The prefixed text alone is the key, not the level: a text already written by WarningOnce is
    // dropped here too.
    if (!m_Reported.insert(line).second) return false;
    Write(LogLevel::Error, std::move(line));
    return true;
}

bool Log::WarningOnce(std::string_view subsystem, std::string_view text) {
    std::string line = Prefixed(subsystem, text);
    if (!m_Reported.insert(line).second) return false;
    Write(LogLevel::Warning, std::move(line));
    return true;
}

bool Log::FirstReport(const void* owner, std::string_view field) {
    // The query borrows the field's characters, so a repeated report builds no string; only the
    // first one stores a copy.
    if (m_FirstReports.find(ReportQuery{owner, field}) != m_FirstReports.end()) return false;
    m_FirstReports.insert(ReportKey{owner, std::string(field)});
    return true;
}

void Log::SetSink(Sink sink) { m_Sink = std::move(sink); }
void Log::SetEcho(bool echo) { m_Echo = echo; }

bool Log::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

std::size_t Log::Count(std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& line) {
        // Counts lines, not occurrences: a fragment found twice in one line adds one, and an empty
        // fragment matches every line.
        return line.text.find(fragment) != std::string::npos;
    }));
}

std::size_t Log::ErrorCount() const {
    return static_cast<std::size_t>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                                  [](const LogLine& line) { return line.level == LogLevel::Error; }));
}

// The once-only sets stay, so a text reported before is still suppressed afterwards.
void Log::Clear() { m_Lines.clear(); }

void Log::Write(LogLevel level, std::string text) {
    m_Lines.push_back(LogLine{level, std::move(text)});
    // One line in, at most one out: the 4097th pushes out the oldest, and the new line stays at
    // the back for the sink.
    if (m_Lines.size() > KeptLines) m_Lines.pop_front();
    if (m_Echo && m_Sink) m_Sink(m_Lines.back());
}

}  // namespace Platform
