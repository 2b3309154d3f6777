// libFuzzer entry: any script text is either refused with "FILE:LINE: message" or gives
// commands whose numbers the runner can carry out (finite, in range, frame counts capped).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!parseScript("fuzz.script", text, commands, error)) {
        if (error.compare(0, 12, "fuzz.script:") != 0) __builtin_trap();
        return 0;
    }
    for (const ScriptCommand& c : commands) {
        for (double n : c.numbers)
            if (!std::isfinite(n) || std::fabs(n) > 1e7) __builtin_trap();
        if (c.kind == ScriptCommand::Kind::Wait && std::lround(c.numbers[0] * 60) > 10000000)
            __builtin_trap();
    }
    return 0;
}
