#pragma once
// Text in the engine's string objects, for arrays of image names.
#include <string>

#include "engine/StringObject.h"

class QelString {
public:
    // Autoreleased.
    static engine::StringObject* stringWithFormat(const char* format, ...)
        __attribute__((format(printf, 1, 2)));
    // Returned retained: the caller owns one reference.
    static engine::StringObject* string(const std::string& text);
    static const char* fetchstring(engine::StringObject* string);
    static void applystring(engine::StringObject* string, const std::string& text);
};
