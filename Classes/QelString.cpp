/*
 * Creates, reads and changes the engine's string objects; the printf-style form passes its
 * arguments on as a va_list.
 */
#include "QelString.h"

#include <cstdarg>

engine::StringObject* QelString::stringWithFormat(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    engine::StringObject* string = engine::StringObject::createWithFormatList(format, args);
    va_end(args);
    return string;
}

engine::StringObject* QelString::string(const std::string& text) {
    // A plain new without autorelease is what leaves the reference with the caller.
    return new engine::StringObject(text);
}

const char* QelString::fetchstring(engine::StringObject* string) { return string->text().c_str(); }

void QelString::applystring(engine::StringObject* string, const std::string& text) {
    string->setText(text);
}
