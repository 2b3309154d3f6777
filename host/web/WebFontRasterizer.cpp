/*
 * Turns a text request into an RGBA image: the text is wrapped into lines, the image is sized to
 * hold them, and the page draws each line's runs centred. The same measuring function, widthOf,
 * serves wrapping, sizing and placing, so the three agree. Drawing has to go through
 * web_font_begin, the draws and web_font_finish in that order; the calls name no image, so one
 * must be finished before the next begins.
 */
#include "WebFontRasterizer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/TextLayout.h"

// clang-format off
EM_JS(int, web_font_open, (const char* path), {
    return Module.wendlowFonts.open(UTF8ToString(path));
});
EM_JS(int, web_font_line_skip, (int font, int size), {
    return Module.wendlowFonts.lineSkip(font, size);
});
EM_JS(int, web_font_width, (int font, int size, const char* text, int rightToLeft), {
    return Module.wendlowFonts.width(font, size, UTF8ToString(text), rightToLeft);
});
EM_JS(void, web_font_begin, (int width, int height), {
    Module.wendlowFonts.begin(width, height);
});
EM_JS(void, web_font_draw, (int font, int size, const char* text, int rightToLeft, int x, int y), {
    Module.wendlowFonts.draw(font, size, UTF8ToString(text), rightToLeft, x, y);
});
// The subarray is a view of the program's memory, not a copy, so what the page writes lands
// directly in the caller's pixels.
EM_JS(void, web_font_finish, (unsigned char* rgba, int width, int height), {
    Module.wendlowFonts.finish(HEAPU8.subarray(rgba, rgba + width * height * 4));
});
// clang-format on

namespace engine {

namespace {

// A negative number from the page means the font is not there; error is written only then.
int openFont(const std::string& path, std::string& error) {
    const int font = web_font_open(path.c_str());
    if (font < 0) error = "no font the page could load: " + path;
    return font;
}

// A label never measures more of a line than its largest image can show: a glyph is at least
// a pixel wide.
std::string shownPart(const std::string& text) {
    // The cut falls between code points, so no UTF-8 sequence is split. One code point more than
    // kMaxImageSide is let through, so an overlong line still measures wider than the largest
    // image.
    std::size_t end = 0;
    for (int n = 0; end < text.size() && n <= kMaxImageSide; ++n) nextCodePoint(text, end);
    return text.substr(0, end);
}

int widthOf(int font, int size, const std::string& text, bool rightToLeft) {
    return web_font_width(font, size, shownPart(text).c_str(), rightToLeft);
}

void drawLine(int font, int size, const std::vector<TextRun>& runs, int imageWidth, int y) {
    int width = 0;
    for (const TextRun& run : runs) width += widthOf(font, size, run.text, run.rightToLeft);
    // In an image 100 wide, runs of 30 and 20 start at 25 and 55. A line wider than the image gets
    // a negative start and loses about as much on each side.
    int x = (imageWidth - width) / 2;
    for (const TextRun& run : runs) {
        if (run.text.empty()) continue;
        web_font_draw(font, size, shownPart(run.text).c_str(), run.rightToLeft, x, y);
        x += widthOf(font, size, run.text, run.rightToLeft);
    }
}

}  // namespace

bool WebFontRasterizer::canOpen(const std::string& fontPath, std::string& error) {
    return openFont(fontPath, error) >= 0;
}

bool WebFontRasterizer::rasterize(const TextRequest& request, Image& out, std::string& error) {
    out = Image{};
    const int font = openFont(request.fontPath, error);
    if (font < 0) return false;
    const int size = std::clamp(request.pointSize, 1, 512);
    // Zero stands for no box. The limit is applied before the conversion, so a huge width cannot
    // overflow the int; 120.2 rounds up to 121.
    const int box =
        request.boxWidth > 0 ? int(std::ceil(std::min(request.boxWidth, float(kMaxImageSide)))) : 0;
    // At least 1, because the next line divides by it.
    const int lineHeight = std::max(1, web_font_line_skip(font, size));
    const std::size_t maxLines = std::size_t(std::max(1, kMaxImageSide / lineHeight));
    // One direction is chosen from the whole text, so a line without Arabic letters in an Arabic
    // text is still laid out from right to left.
    const bool rightToLeft = scriptOf(request.text) == TextScript::Arabic;
    std::vector<std::string> lines = wrapText(
        request.text, box,
        [&](const std::string& line) { return widthOf(font, size, line, rightToLeft); }, maxLines);
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, widthOf(font, size, line, rightToLeft));
    // A given box sets the width even when the lines are narrower, which keeps them centred in the
    // box; without one the image fits the widest line.
    out.width = std::min(box > 0 ? box : widest, kMaxImageSide);
    out.height = std::min(lineHeight * int(lines.size()), kMaxImageSide);
    // Text with nothing to show is a success with an empty image, not an error.
    if (out.empty() || widest == 0) {
        out = Image{};
        return true;
    }
    // Zeroed pixels are fully transparent.
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    web_font_begin(out.width, out.height);
    for (std::size_t i = 0; i < lines.size(); ++i)
        drawLine(font, size, visualRuns(lines[i], rightToLeft), out.width, int(i) * lineHeight);
    web_font_finish(out.rgba.data(), out.width, out.height);
    return true;
}

}  // namespace engine
