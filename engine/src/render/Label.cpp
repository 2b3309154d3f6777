/*
 * Shows a string as one textured quad. create and the setters store their values and call
 * rasterize, which turns the text into pixels_ in main memory and takes the content size from
 * them. The texture is made later, in draw, so a label can be built or changed while no device
 * exists.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/PrintableText.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "render/FontFile.h"
#include "render/TextRasterizer.h"

namespace engine {

Label::Label() { setAnchorPoint({0.5f, 0.5f}); }

Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, 0);
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize,
                     float boxWidth) {
    // Writes the fields directly and rasterizes once; going through the setters would rasterize
    // after every change.
    Label* label = makeAutoreleased<Label>();
    label->text_ = text;
    label->font_ = fontName;
    label->size_ = fontSize;
    label->boxWidth_ = boxWidth;
    label->rasterize();
    return label;
}

void Label::setString(const std::string& text) {
    // Equal text returns early, as rasterizing again would also drop the texture and upload it
    // anew.
    if (text == text_) return;
    text_ = text;
    rasterize();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == font_) return;
    font_ = fontName;
    rasterize();
}

void Label::setFontSize(float size) {
    if (size == size_) return;
    size_ = size;
    rasterize();
}

void Label::setBoxWidth(float width) {
    if (width == boxWidth_) return;
    boxWidth_ = width;
    rasterize();
}

void Label::rasterize() {
    // Dropping the texture makes the next draw upload the new pixels. If no font file is found,
    // pixels_ stays empty and draw shows nothing.
    texture_.reset();
    pixels_ = Image{};
    // Whole points between 1 and 512: 23.6 gives 24, 0.2 gives 1. NaN and infinity get 12, since
    // NaN would pass through clamp and has no int value.
    const int points = std::isfinite(size_) ? int(std::clamp(size_, 1.f, 512.f) + 0.5f) : 12;
    TextRequest request{fontPathFor(font_), points, text_, boxWidth_};
    std::string error;
    if (request.fontPath.empty())
        logOnce("font:" + font_, "font %s: not found", font_.c_str());
    else if (!rasterizeText(request, pixels_, error))
        logOnce("font:" + font_, "font %s: %s", font_.c_str(), error.c_str());
    setContentSize({float(pixels_.width), float(pixels_.height)});
}

void Label::draw(Renderer& renderer, const AffineTransform& world, Color4B tint) {
    if (pixels_.empty()) return;
    // No file behind it: after a context loss the label uploads its pixels again itself.
    if (!texture_) texture_ = Texture::createFromImage(pixels_);
    if (!texture_->id()) {
        // No device took it yet; try again at the next draw.
        texture_.reset();
        return;
    }
    const Size size = contentSize();
    renderer.drawQuad(texture_->id(), BlendMode::Alpha, world, Rect{0, 0, size.width, size.height},
                      Rect{0, 0, 1, 1}, tint);
}

void Label::describeExtra(std::string& out) const {
    out += " text=\"";
    appendPrintable(out, text_);  // a dump line stays one line, whatever the text
    out += '"';
}

}  // namespace engine
