#include "engine/SdlFontRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/SharedLibrary.h"
#include "engine/TextLayout.h"

// SDL_ttf (FreeType, HarfBuzz and theirs) is opened at the first text to draw.
// Rows of names: the formatter would stagger them.
// clang-format off
#define ENGINE_TTF_FUNCTIONS(X)                                                             \
    X(TTF_WasInit) X(TTF_Init) X(TTF_Quit) X(TTF_CloseFont) X(TTF_OpenFont) X(TTF_SizeUTF8) \
    X(TTF_MeasureUTF8) X(TTF_SetFontDirection) X(TTF_SetFontScriptName)                     \
    X(TTF_RenderUTF8_Blended) X(TTF_FontLineSkip)
// clang-format on

namespace engine {

namespace {

struct TtfApi {
    ENGINE_TTF_FUNCTIONS(ENGINE_LIBRARY_MEMBER)
};

struct LoadedTtf {
    TtfApi api;
    std::string error;
    bool usable = false;

    LoadedTtf() {
        void* lib = openSharedLibrary({"libSDL2_ttf-2.0.so.0"}, error);
        if (!lib) return;
        const auto libs = {lib};
        TtfApi& t = api;
        usable = ENGINE_TTF_FUNCTIONS(ENGINE_LIBRARY_LOOKUP) true;
        if (!usable) error = "SDL_ttf lacks a function the engine calls";
    }
};

// Never destroyed: the open fonts are closed through it at exit.
const LoadedTtf& loadedTtf() {
    static const LoadedTtf* loaded = new LoadedTtf;
    return *loaded;
}

// Only called once ensureTtf() succeeded.
const TtfApi& ttf() { return loadedTtf().api; }

bool ensureTtf(std::string& error) {
    if (!loadedTtf().usable) {
        error = "no SDL_ttf: " + loadedTtf().error;
        return false;
    }
    if (ttf().TTF_WasInit() || ttf().TTF_Init() == 0) return true;
    error = TTF_GetError();
    return false;
}

// Fonts stay open for the run and are closed when the program ends.
struct OpenFonts {
    std::map<std::pair<std::string, int>, TTF_Font*> byFileAndSize;
    void closeAll() {
        for (auto& [key, font] : byFileAndSize) ttf().TTF_CloseFont(font);
        byFileAndSize.clear();
    }
    ~OpenFonts() {
        if (!loadedTtf().usable) return;
        closeAll();
        if (ttf().TTF_WasInit()) ttf().TTF_Quit();
    }
};

OpenFonts& openFonts() {
    static OpenFonts open;
    return open;
}

TTF_Font* openFont(const std::string& path, int size, std::string& error) {
    OpenFonts& open = openFonts();
    if (!ensureTtf(error)) return nullptr;
    auto key = std::make_pair(path, size);
    auto it = open.byFileAndSize.find(key);
    if (it != open.byFileAndSize.end()) return it->second;
    TTF_Font* font = ttf().TTF_OpenFont(path.c_str(), size);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    open.byFileAndSize.emplace(key, font);
    return font;
}

std::string firstCharacters(const std::string& text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t n = 0; end < text.size() && n < count; ++n) nextCodePoint(text, end);
    return text.substr(0, end);
}

// A label never measures or renders more of a line than its largest image can show, however
// long the text: a glyph is at least a pixel wide.
int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    const std::string shown =
        text.size() > std::size_t(kMaxImageSide) ? firstCharacters(text, kMaxImageSide + 1) : text;
    if (shown.empty() || ttf().TTF_SizeUTF8(font, shown.c_str(), &w, &h) != 0) return 0;
    return w;
}

// What of a text can reach the image: its first `maxLines` paragraphs (each is a line at
// least), and when wrapped at most `box` characters a line. The rest is never laid out.
std::string visiblePart(const std::string& text, std::size_t maxLines, int box) {
    std::size_t end = std::string::npos;
    for (std::size_t n = 0, from = 0; n < maxLines; ++n, from = end + 1)
        if ((end = text.find('\n', from)) == std::string::npos) break;
    const std::string part = text.substr(0, end);
    return box > 0 ? firstCharacters(part, maxLines * std::size_t(box)) : part;
}

// The start of a line that fits `width`.
std::string fitting(TTF_Font* font, const std::string& line, int width) {
    std::string cut = firstCharacters(line, std::size_t(width));
    int extent = 0, count = 0;
    if (cut.empty() || ttf().TTF_MeasureUTF8(font, cut.c_str(), width, &extent, &count) != 0)
        return cut;
    return firstCharacters(cut, std::size_t(count));
}

// HarfBuzz joins Arabic only when told the script, and lays a run out right to left only when
// told the direction; the font keeps both, so every run sets them afresh.
void setShaping(TTF_Font* font, TextScript script, bool rightToLeft) {
    ttf().TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    ttf().TTF_SetFontScriptName(font, rightToLeft                      ? "Arab"
                                      : script == TextScript::Japanese ? "Hani"
                                                                       : "Latn");
}

// Copies a rendered line into the image at (x, y), clipped to the image.
void blitLine(SDL_Surface* line, Image& out, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= out.height) continue;
        const auto* src =
            static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch;
        const int from = std::max(0, -x), to = std::min(rgba->w, out.width - x);
        if (from >= to) continue;
        std::copy(src + std::size_t(from) * 4, src + std::size_t(to) * 4,
                  &out.rgba[(std::size_t(ty) * out.width + x + from) * 4]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// The runs side by side, left to right, the whole centred in the image.
void drawLine(TTF_Font* font, TextScript script, const std::vector<TextRun>& runs, Image& out,
              int y) {
    const SDL_Color white{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const TextRun& run : runs) {
        if (run.text.empty()) continue;
        setShaping(font, script, run.rightToLeft);
        if (SDL_Surface* surface = ttf().TTF_RenderUTF8_Blended(font, run.text.c_str(), white)) {
            rendered.push_back(surface);
            width += surface->w;
        }
    }
    int x = (out.width - width) / 2;
    for (SDL_Surface* surface : rendered) {
        blitLine(surface, out, x, y);
        x += surface->w;
        SDL_FreeSurface(surface);
    }
}

}  // namespace

void SdlFontRasterizer::closeAll() { openFonts().closeAll(); }

bool SdlFontRasterizer::canOpen(const std::string& fontPath, std::string& error) {
    return openFont(fontPath, 12, error) != nullptr;
}

bool SdlFontRasterizer::rasterize(const TextRequest& request, Image& out, std::string& error) {
    out = Image{};
    TTF_Font* font = openFont(request.fontPath, std::clamp(request.pointSize, 1, 512), error);
    if (!font) return false;
    const int box =
        request.boxWidth > 0 ? int(std::ceil(std::min(request.boxWidth, float(kMaxImageSide)))) : 0;
    const int lineHeight = std::max(1, ttf().TTF_FontLineSkip(font));
    const std::size_t maxLines = std::size_t(std::max(1, kMaxImageSide / lineHeight));
    const std::string text = visiblePart(request.text, maxLines, box);
    const TextScript script = scriptOf(text);
    const bool rightToLeft = script == TextScript::Arabic;
    setShaping(font, script, rightToLeft);
    std::vector<std::string> lines = wrapText(
        text, box, [font](const std::string& line) { return widthOf(font, line); }, maxLines);
    int widest = 0;
    for (std::string& line : lines) {
        if (box == 0) line = fitting(font, line, kMaxImageSide);
        widest = std::max(widest, widthOf(font, line));
    }
    out.width = std::min(box > 0 ? box : widest, kMaxImageSide);
    out.height = std::min(lineHeight * int(lines.size()), kMaxImageSide);
    if (out.empty() || widest == 0) {
        out = Image{};
        return true;
    }
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        drawLine(font, script, visualRuns(lines[i], rightToLeft), out, int(i) * lineHeight);
    return true;
}

}  // namespace engine
