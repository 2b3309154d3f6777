/*
 * Builds autoreleased string objects from ready text or from printf-style arguments. The variadic
 * form only wraps the va_list form, which measures the text before formatting it.
 */
#include "engine/StringObject.h"

#include <cstdio>

namespace engine {

StringObject* StringObject::create(std::string text) {
    return makeAutoreleased<StringObject>(std::move(text));
}

StringObject* StringObject::createWithFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    StringObject* string = createWithFormatList(format, args);
    va_end(args);
    return string;
}

StringObject* StringObject::createWithFormatList(const char* format, std::va_list args) {
    std::va_list copy;
    // vsnprintf uses up the list it reads, so the measuring pass gets a copy.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? std::size_t(length) : 0, '\0');
    // The extra byte is the terminator: for "abc" the length is 3 and 4 is passed. A negative
    // length, meaning a format error, yields an empty string.
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    return create(std::move(text));
}

}  // namespace engine
