#include "engine/Trace.h"

#include <cstdarg>

#include "engine/Director.h"

namespace engine {

namespace {
std::FILE* gOut = nullptr;
}

void Trace::enable(std::FILE* out) { gOut = out; }
void Trace::disable() { gOut = nullptr; }
bool Trace::enabled() { return gOut != nullptr; }

void Trace::write(const char* category, const char* format, ...) {
    if (!gOut) return;
    std::fprintf(gOut, "%.3f %s: ", Director::instance().totalTime(), category);
    va_list args;
    va_start(args, format);
    std::vfprintf(gOut, format, args);
    va_end(args);
    std::fputc('\n', gOut);
    std::fflush(gOut);
}

}  // namespace engine
