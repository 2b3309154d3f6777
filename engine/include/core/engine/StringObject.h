#pragma once
// A reference-counted piece of text, for lists of names kept in object arrays.
#include <cstdarg>
#include <string>

#include "engine/Object.h"

namespace engine {

class StringObject : public Object {
public:
    static StringObject* create(std::string text);
    static StringObject* createWithFormat(const char* format, ...)
        __attribute__((format(printf, 1, 2)));
    static StringObject* createWithFormatList(const char* format, std::va_list args)
        __attribute__((format(printf, 1, 0)));

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

    explicit StringObject(std::string text = {}) : text_(std::move(text)) {}

private:
    std::string text_;
};

}  // namespace engine
