// libFuzzer entry: any bytes given to the image loader end in a picture within the texture
// budget or in a reason; never a crash, a hang or an allocation beyond the budget.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Backends.h"
#include "engine/Image.h"
#include "engine/NativeImageCodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static engine::NativeImageCodec images;
    engine::Backends services;
    services.images = &images;
    engine::installBackends(services);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    for (engine::ImageFormats formats :
         {engine::ImageFormats::Png, engine::ImageFormats::PngOrTiff}) {
        engine::Image image;
        std::string error;
        if (!engine::decodeImage(bytes, image, error, formats)) {
            if (error.empty() || !image.rgba.empty()) __builtin_trap();
            continue;
        }
        if (image.width > engine::kMaxImageSide || image.height > engine::kMaxImageSide ||
            image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
            __builtin_trap();
    }
    return 0;
}
