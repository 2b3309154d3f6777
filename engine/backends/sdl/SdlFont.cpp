// Text rasterising with SDL_ttf: fonts stay open per file and size, lines are wrapped by words
// (an over-long word by characters) and each is centred in the image.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "render/TextRasterizer.h"

namespace engine {

namespace {

bool ensureTtf(std::string& error) {
    // TTF_Init counts its calls; checking first keeps the count at one, matched by the single
    // TTF_Quit at exit.
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = TTF_GetError();
    return false;
}

// Fonts stay open for the run and are closed when the program ends.
struct OpenFonts {
    std::map<std::pair<std::string, int>, TTF_Font*> byFileAndSize;
    ~OpenFonts() {
        // Fonts must be closed before TTF_Quit shuts down the library they belong to.
        for (auto& [key, font] : byFileAndSize) TTF_CloseFont(font);
        if (TTF_WasInit()) TTF_Quit();
    }
};

// The cache owns the font, so callers must not close it. A failed open is not remembered, and the
// next call tries again.
TTF_Font* openFont(const std::string& path, int size, std::string& error) {
    static OpenFonts open;
    if (!ensureTtf(error)) return nullptr;
    auto key = std::make_pair(path, size);
    auto it = open.byFileAndSize.find(key);
    if (it != open.byFileAndSize.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
        error = TTF_GetError();
        return nullptr;
    }
    open.byFileAndSize.emplace(key, font);
    return font;
}

// Returns 0 for empty text and also when measuring fails, so such text counts as fitting any box.
int widthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Moves past one UTF-8 character by skipping continuation bytes (10xxxxxx): from the start of a
// two-byte "é" it goes from i to i + 2.
std::size_t nextCharacter(const std::string& s, std::size_t i) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// The start of a line that fits `width`: a label never renders more than it can show, however
// long the text (a glyph is at least a pixel wide, so the first cut is by characters).
std::string firstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (int n = 0; end < text.size() && n < count; ++n) end = nextCharacter(text, end);
    return text.substr(0, end);
}

std::string fitting(TTF_Font* font, const std::string& line, int width) {
    std::string cut = firstCharacters(line, width);
    int extent = 0, count = 0;
    // SDL_ttf reports how many characters fit, not bytes, hence the second cut by characters. If
    // measuring fails, the first cut is used.
    if (cut.empty() || TTF_MeasureUTF8(font, cut.c_str(), width, &extent, &count) != 0) return cut;
    return firstCharacters(cut, count);
}

// Breaks a word too wide for the box into pieces that fit (at least one character each).
void breakWord(TTF_Font* font, const std::string& word, int box, std::vector<std::string>& lines,
               std::string& current, std::size_t maxLines) {
    // With room for three equal glyphs, "abcdefgh" adds the lines "abc" and "def" and leaves "gh"
    // in `current`, where the next word can still join it.
    for (std::size_t i = 0; i < word.size() && lines.size() < maxLines;) {
        const std::size_t next = nextCharacter(word, i);
        std::string longer = current + word.substr(i, next - i);
        // An empty `current` takes the character even if it is too wide, so each pass moves on.
        if (!current.empty() && widthOf(font, longer) > box) {
            lines.push_back(current);
            current = word.substr(i, next - i);
        } else {
            current = std::move(longer);
        }
        i = next;
    }
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, int box,
                   std::vector<std::string>& lines, std::size_t maxLines) {
    // Words are packed greedily: with room for five equal glyphs, "aa bb cc" becomes "aa bb" and
    // "cc".
    std::string current;
    std::size_t start = 0;
    while (start <= paragraph.size() && lines.size() < maxLines) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word =
            firstCharacters(paragraph.substr(start, end - start), kMaxImageSide);
        start = end + 1;
        // Repeated, leading and trailing spaces give empty words, so they collapse.
        if (word.empty()) continue;
        const std::string joined = current.empty() ? word : current + " " + word;
        if (widthOf(font, joined) <= box) {
            current = joined;
            continue;
        }
        if (!current.empty()) lines.push_back(current);
        current.clear();
        if (widthOf(font, word) <= box)
            current = word;
        else
            breakWord(font, word, box, lines, current, maxLines);
    }
    // Pushed even when empty, which keeps a blank paragraph as a blank line. This can exceed
    // `maxLines` by one; layoutLines() trims it.
    lines.push_back(current);
}

// At most `maxLines` lines: those below the image's last row would not be seen.
std::vector<std::string> layoutLines(TTF_Font* font, const std::string& text, int box,
                                     std::size_t maxLines) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The `<=` lets a final newline open one more, empty line: "a\n" gives "a" and "". Empty text
    // gives one empty line.
    while (start <= text.size() && lines.size() < maxLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string paragraph = text.substr(start, end - start);
        if (box > 0)
            wrapParagraph(font, paragraph, box, lines, maxLines);
        else
            lines.push_back(fitting(font, paragraph, kMaxImageSide));
        start = end + 1;
    }
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

// Copies a rendered line into the image at (x, y), clipped to the image.
void blitLine(SDL_Surface* line, Image& out, int x, int y) {
    // The image holds four bytes per pixel in R, G, B, A order, so the line is converted before
    // its rows are copied.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= out.height) continue;
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        const int from = std::max(0, -x), to = std::min(rgba->w, out.width - x);
        if (from >= to) continue;
        std::copy(src + from * 4, src + to * 4,
                  &out.rgba[(std::size_t(ty) * out.width + x + from) * 4]);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

// Success leaves the font cached at size 12; other sizes are opened separately.
bool canOpenFont(const std::string& fontPath, std::string& error) {
    return openFont(fontPath, 12, error) != nullptr;
}

// Fails only when the font cannot be opened. Text with nothing to show succeeds with an empty
// image.
bool rasterizeText(const TextRequest& request, Image& out, std::string& error) {
    out = Image{};
    TTF_Font* font = openFont(request.fontPath, std::clamp(request.pointSize, 1, 512), error);
    if (!font) return false;
    // A box of 0 means no wrapping, only cutting. A fractional width is rounded up, so 100.2
    // becomes 101.
    const int box =
        request.boxWidth > 0 ? int(std::ceil(std::min(request.boxWidth, float(kMaxImageSide)))) : 0;
    // At least 1, because the line limit below divides by it.
    const int lineHeight = std::max(1, TTF_FontLineSkip(font));
    const std::vector<std::string> lines =
        layoutLines(font, request.text, box, std::size_t(std::max(1, kMaxImageSide / lineHeight)));
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(font, line));
    // With a box the image takes its full width even for short text, so lines are centred in the
    // box; otherwise the widest line sets it.
    out.width = std::min(box > 0 ? box : widest, kMaxImageSide);
    out.height = std::min(lineHeight * int(lines.size()), kMaxImageSide);
    if (out.empty() || widest == 0) {
        out = Image{};
        return true;
    }
    // Starts fully transparent, so blank lines and gaps beside the text show nothing.
    out.rgba.assign(std::size_t(out.width) * out.height * 4, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
        // A line that cannot be rendered leaves its row blank; the others keep their places, since
        // each row follows from its index.
        if (!rendered) continue;
        // A line wider than the image gets a negative x, which blitLine() clips equally on both
        // sides, give or take a pixel.
        blitLine(rendered, out, (out.width - rendered->w) / 2, int(i) * lineHeight);
        SDL_FreeSurface(rendered);
    }
    return true;
}

}  // namespace engine
