// libFuzzer entry: any settings.ini, read from a real file: a file over the size cap is not read;
// setting a key leaves every other key's value as it was and reads back as set, once.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "SettingsFile.h"

namespace {
const std::string& scratchFile() {
    static const std::string path = "/dev/shm/wendlow-fuzz-settings-" + std::to_string(::getpid());
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc) << text;
    const std::string read = readSetting(scratchFile(), "captions");
    const std::string expected = size <= kMaxSettingsBytes ? settingIn(text, "captions") : "";
    if (read != expected) __builtin_trap();
    if (read.find('\n') != std::string::npos) __builtin_trap();

    const std::string changed = withSetting(text, "captions", "1");
    if (settingIn(changed, "captions") != "1") __builtin_trap();
    if (settingIn(changed, "volume") != settingIn(text, "volume")) __builtin_trap();
    if (withSetting(changed, "captions", "1") != changed) __builtin_trap();
    return 0;
}
