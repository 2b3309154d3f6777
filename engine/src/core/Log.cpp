#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/FormatInto.h"
#include "engine/PrintableText.h"

namespace engine {

namespace {
struct LogState {
    // Recursive: a sink may itself log.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    bool toStderr = true;
    std::set<std::string> loggedOnce;
};
LogState& state() {
    static LogState s;
    return s;
}

// Touch handlers log on every move: lines are formatted into a buffer that is kept, so a log
// line costs no allocation once the buffer has grown. A line logged from inside a sink gets a
// buffer of its own.
class LineBuffer {
public:
    std::string_view format(const char* format, va_list args) {
        return formatInto(depth_ == 0 ? reused_ : nested_, format, args);
    }
    struct Scope {
        explicit Scope(LineBuffer& b) : buffer(b) { ++buffer.depth_; }
        ~Scope() { --buffer.depth_; }
        LineBuffer& buffer;
    };

private:
    std::string reused_ = std::string(255, '\0');
    std::string nested_ = std::string(255, '\0');
    int depth_ = 0;
};
thread_local LineBuffer gLine;

void emit(LogLevel level, const char* format, va_list args) {
    const std::string_view line = gLine.format(format, args);
    LineBuffer::Scope scope(gLine);
    logLine(level, line);
}
}  // namespace

void logLine(LogLevel level, std::string_view text) {
    // Lines carry outside text (file names, answers): none may pass for a line of its own.
    thread_local std::string escaped;
    std::string_view line = text;
    if (needsEscaping(text)) {
        escaped.clear();
        appendPrintable(escaped, text);
        line = escaped;
    }
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.toStderr) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    for (std::size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i].second(level, line);
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(LogLevel::Info, format, args);
    va_end(args);
}

void logAt(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(level, format, args);
    va_end(args);
}

void logOnce(std::string_view key, const char* format, ...) {
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.loggedOnce.emplace(key).second) return;
    }
    va_list args;
    va_start(args, format);
    emit(LogLevel::Error, format, args);
    va_end(args);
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
