// libFuzzer entry: any font file, checked as --check-assets checks a caption font: the
// characters it cannot draw are among those asked for, never a space, and always include the
// one no font has (an unusable file cannot draw any).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/Backends.h"
#include "engine/SdlFontRasterizer.h"
#include "render/FontCoverage.h"
#include "render/TextRasterizer.h"

namespace {
const std::string& scratchFont() {
    static const std::string path =
        "/dev/shm/wendlow-fuzz-font-" + std::to_string(::getpid()) + ".ttf";
    return path;
}
// A Latin and a kana letter, a space and a character no font has: each drawing costs, and these
// reach every path of the check.
const std::string kNoFontHasIt = "\xF4\x8F\xBF\xBD";
const std::string kAsked = "A \xE3\x81\xAD" + kNoFontHasIt;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static engine::SdlFontRasterizer fonts;
    engine::Backends services;
    services.fonts = &fonts;
    engine::installBackends(services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(scratchFont(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    bool namedTheMissingOne = false;
    for (const std::string& character : engine::charactersNotDrawn(scratchFont(), kAsked)) {
        if (character == " " || kAsked.find(character) == std::string::npos) __builtin_trap();
        namedTheMissingOne |= character == kNoFontHasIt;
    }
    if (!namedTheMissingOne) __builtin_trap();
    // Each input is a new file under the same name: nothing of the last one may stay open.
    engine::closeFonts();
    return 0;
}
