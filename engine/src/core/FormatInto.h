#pragma once
// printf-style formatting into a string that is kept between calls, so that a line costs no
// allocation once the string has grown to the longest line.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

inline std::string_view formatInto(std::string& text, const char* format, va_list args) {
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

}  // namespace engine
