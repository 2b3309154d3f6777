#pragma once
// Text through SDL_ttf: fonts stay open per file and size, lines are wrapped as TextLayout says
// and each is shaped (HarfBuzz) and centred in the image.
#include "engine/FontRasterizer.h"

namespace engine {

class SdlFontRasterizer final : public FontRasterizer {
public:
    bool rasterize(const TextRequest& request, Image& out, std::string& error) override;
    bool canOpen(const std::string& fontPath, std::string& error) override;
    void closeAll() override;
};

}  // namespace engine
