/*
 * Formats trace messages, turns them into printable text and writes each as one timestamped line
 * to the FILE given to enable(). With no FILE set, write() returns before formatting.
 */
#include "engine/Trace.h"

#include <cstdarg>
#include <string>

#include "core/FormatInto.h"
#include "engine/FrameClock.h"
#include "engine/PrintableText.h"

namespace engine {

namespace {
std::FILE* gOut = nullptr;
}  // namespace

void Trace::enable(std::FILE* out) { gOut = out; }
void Trace::disable() { gOut = nullptr; }
bool Trace::enabled() { return gOut != nullptr; }

void Trace::write(const char* category, const char* fmt, ...) {
    if (!gOut) return;
    va_list args;
    va_start(args, fmt);
    thread_local std::string buffer(255, '\0');
    const std::string_view text = formatInto(buffer, fmt, args);
    va_end(args);
    // The text often carries outside text; it must stay on its one line.
    thread_local std::string line;
    line.clear();
    appendPrintable(line, text);
    std::fprintf(gOut, "%.3f %s: %.*s\n", frameClock().seconds, category, int(line.size()),
                 line.data());
    // Flushed after each line, so that lines already traced survive a crash of the program.
    std::fflush(gOut);
}

}  // namespace engine
