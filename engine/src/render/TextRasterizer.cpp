/*
 * Forwards text drawing and font checks to the installed font rasteriser, and fails with a reason
 * when there is none.
 */
#include "render/TextRasterizer.h"

#include "engine/Backends.h"

namespace engine {
bool rasterizeText(const TextRequest& request, Image& out, std::string& error) {
    FontRasterizer* rasterizer = serviceOrReason(backends().fonts, "font rasteriser", error);
    return rasterizer && rasterizer->rasterize(request, out, error);
}

bool canOpenFont(const std::string& fontPath, std::string& error) {
    FontRasterizer* rasterizer = serviceOrReason(backends().fonts, "font rasteriser", error);
    return rasterizer && rasterizer->canOpen(fontPath, error);
}

void closeFonts() {
    // Without a rasteriser no font can be open, so there is nothing to close.
    if (FontRasterizer* rasterizer = backends().fonts) rasterizer->closeAll();
}

}  // namespace engine
