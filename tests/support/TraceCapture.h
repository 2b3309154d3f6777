#pragma once
// Turns the trace on while alive and gives back its texts ("category: text", time dropped).
#include <cstdio>
#include <string>
#include <vector>

namespace testing_support {

class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    // Every line so far; with a category, only that category's lines.
    std::vector<std::string> lines(const std::string& category = "") const;

private:
    std::FILE* file_;
};

}  // namespace testing_support
