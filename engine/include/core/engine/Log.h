#pragma once
// printf-style log with levels, to stderr and to any number of sinks (tests, trace).
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view line)>;

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logLine(LogLevel level, std::string_view line);

// Returns an id for removeLogSink.
int addLogSink(LogSink sink);
void removeLogSink(int id);
// Whether lines also go to stderr (the headless runner turns this off under --trace).
void setLogToStderr(bool enabled);

// An assertion report: logs "%s function:%s line:%d" as an error, preceded by the message, and
// returns; execution continues.
void reportAssertion(const char* file, const char* function, int line, const char* message);

// Logs a problem with a named thing (a file, mostly) only the first time it is seen.
void logOnce(std::string_view key, const char* format, ...) __attribute__((format(printf, 2, 3)));
void forgetLoggedOnce();

}  // namespace engine
