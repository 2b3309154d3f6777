#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::set<std::string> loggedOnce;
};
LogState& state() {
    static LogState s;
    return s;
}

std::string formatV(const char* format, va_list args) {
    char small[512];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return {};
    if (std::size_t(n) < sizeof small) return std::string(small, std::size_t(n));
    std::string big(std::size_t(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), format, args);
    big.resize(std::size_t(n));
    return big;
}
}  // namespace

void logLine(LogLevel level, std::string_view line) {
    LogState& s = state();
    std::vector<LogSink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, line);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatV(format, args);
    va_end(args);
    logLine(LogLevel::Info, line);
}

void logAt(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatV(format, args);
    va_end(args);
    logLine(level, line);
}

void logOnce(std::string_view key, const char* format, ...) {
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.loggedOnce.emplace(key).second) return;
    }
    va_list args;
    va_start(args, format);
    const std::string line = formatV(format, args);
    va_end(args);
    logLine(LogLevel::Error, line);
}

void forgetLoggedOnce() {
    std::lock_guard lock(state().mutex);
    state().loggedOnce.clear();
}

int addLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sinks.emplace_back(s.nextId, std::move(sink));
    return s.nextId++;
}

void removeLogSink(int id) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

void setLogToStderr(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().toStderr = enabled;
}

void reportAssertion(const char* file, const char* function, int line, const char* message) {
    if (message && *message) logAt(LogLevel::Error, "Assert failed: %s", message);
    logAt(LogLevel::Error, "%s function:%s line:%d", file, function, line);
}

}  // namespace engine
