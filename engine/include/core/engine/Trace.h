#pragma once
// The trace of observable events: "<seconds> <category>: <text>", one a line. Off unless a
// host turns it on; the time is the director's running time.
#include <cstdio>

namespace engine {

class Trace {
public:
    static void enable(std::FILE* out);
    static void disable();
    static bool enabled();
    static void write(const char* category, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
};

}  // namespace engine
