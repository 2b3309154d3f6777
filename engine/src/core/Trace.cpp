#include "engine/Trace.h"

#include <cstdarg>
#include <string>

#include "engine/Director.h"
#include "engine/PrintableText.h"

namespace engine {

namespace {
std::FILE* gOut = nullptr;

// Formats into a buffer that is kept, so that a trace line costs no allocation once it has grown.
std::string_view format(const char* format, va_list args) {
    thread_local std::string text(255, '\0');
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(text.data(), text.size() + 1, format, copy);
    va_end(copy);
    if (n < 0) return {};
    if (std::size_t(n) > text.size()) {
        text.resize(std::size_t(n));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    return {text.data(), std::size_t(n)};
}
}  // namespace

void Trace::enable(std::FILE* out) { gOut = out; }
void Trace::disable() { gOut = nullptr; }
bool Trace::enabled() { return gOut != nullptr; }

void Trace::write(const char* category, const char* fmt, ...) {
    if (!gOut) return;
    va_list args;
    va_start(args, fmt);
    const std::string_view text = format(fmt, args);
    va_end(args);
    // The text often carries outside text; it must stay on its one line.
    thread_local std::string line;
    line.clear();
    appendPrintable(line, text);
    std::fprintf(gOut, "%.3f %s: %.*s\n", Director::instance().totalTime(), category,
                 int(line.size()), line.data());
    std::fflush(gOut);
}

}  // namespace engine
