#pragma once
// Text in the browser: the page has loaded every font of the pack as a FontFace before the game
// starts; lines are wrapped as TextLayout says, and the page's canvas measures, shapes (Arabic
// joining, right to left) and draws each run, white on transparent.
#include "engine/FontRasterizer.h"

namespace engine {

class WebFontRasterizer final : public FontRasterizer {
public:
    bool rasterize(const TextRequest& request, Image& out, std::string& error) override;
    bool canOpen(const std::string& fontPath, std::string& error) override;
};

}  // namespace engine
