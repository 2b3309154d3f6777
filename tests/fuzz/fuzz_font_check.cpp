// libFuzzer entry: any font file, checked as --check-assets checks a caption font: it opens or
// is refused, and the characters it cannot draw are a part of those asked for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "render/FontCoverage.h"
#include "render/TextRasterizer.h"

namespace {
const std::string& scratchFont() {
    static const std::string path =
        "/dev/shm/wendlow-fuzz-font-" + std::to_string(::getpid()) + ".ttf";
    return path;
}
// A Latin, a Cyrillic and a kana letter, a space and a character no font has: each drawing
// costs, and these reach every path of the check.
const std::string kAsked = "A \xD0\x96\xE3\x81\xAD\xF4\x8F\xBF\xBD";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(scratchFont(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    std::string error;
    if (engine::canOpenFont(scratchFont(), error)) {
        for (const std::string& character : engine::charactersNotDrawn(scratchFont(), kAsked))
            if (character == " " || kAsked.find(character) == std::string::npos) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    // Each input is a new file under the same name: nothing of the last one may stay open.
    engine::closeFonts();
    return 0;
}
