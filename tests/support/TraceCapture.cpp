/*
 * Collects the engine's trace in a temporary file and reads it back as lines on request. The file
 * has to outlive the tracing, so the trace is disabled before the file is closed.
 */
#include "TraceCapture.h"

#include "engine/Trace.h"

namespace testing_support {

TraceCapture::TraceCapture() : file_(std::tmpfile()) { engine::Trace::enable(file_); }

TraceCapture::~TraceCapture() {
    engine::Trace::disable();
    if (file_) std::fclose(file_);
}

std::vector<std::string> TraceCapture::lines(const std::string& category) const {
    std::vector<std::string> out;
    if (!file_) return out;
    std::fflush(file_);
    // The position after the flush gives the size to read.
    long end = std::ftell(file_);
    std::rewind(file_);
    std::string text(static_cast<std::size_t>(end), '\0');
    std::size_t got = std::fread(text.data(), 1, text.size(), file_);
    // Back to the end, so that later trace output is appended rather than written over earlier
    // lines.
    std::fseek(file_, 0, SEEK_END);
    text.resize(got);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t newline = text.find('\n', start);
        std::string line = text.substr(start, newline - start);
        start = newline == std::string::npos ? text.size() : newline + 1;
        std::size_t space = line.find(' ');
        std::string rest = space == std::string::npos ? line : line.substr(space + 1);
        // "0.5 touch: moved" becomes "touch: moved", which the category "touch" matches.
        if (category.empty() || rest.rfind(category + ": ", 0) == 0) out.push_back(rest);
    }
    return out;
}

}  // namespace testing_support
