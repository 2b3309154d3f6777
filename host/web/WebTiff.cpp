// No particle description of the pack embeds a TIFF, so the browser build carries no TIFF
// decoder: such a picture is refused like any undecodable one, and the game goes on without it.
#include "native/ImageCodecs.h"

namespace engine {

bool decodeTiff(const std::vector<std::uint8_t>&, Image& out, std::string& error) {
    out = Image{};
    error = "TIFF pictures are not read in the browser";
    return false;
}

}  // namespace engine
