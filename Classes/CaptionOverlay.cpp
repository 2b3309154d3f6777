#include "CaptionOverlay.h"

#include <algorithm>

#include "CaptionBand.h"
#include "CaptionFonts.h"
#include "engine/InputDispatcher.h"

namespace {

constexpr float kPadding = 10;     // text to band top and bottom
constexpr float kSidePadding = 6;  // text to band sides: the band between the buttons is narrow
constexpr float kGap = 6;          // between two bands
constexpr float kMargin = 8;       // band to screen edge
constexpr float kToolReach = 70;   // how far a dragged tool reaches out from the finger
constexpr float kCornerRadius = 12;
constexpr engine::Color3B kBandColour{48, 36, 96};
constexpr std::uint8_t kBandOpacity = 220;
// The screens' corner buttons (sound, back, cog, arrows) on their 768 x 1024 page: within this
// much of either side, from this far below the top down. Captions keep out of both corners.
constexpr float kCornerButtonsInset = 185;
constexpr float kCornerButtonsTop = 150;
// Font sizes tried in turn, largest first, before a caption takes more lines.
constexpr float kFontSizes[] = {CaptionOverlay::kFontSize, 19, 18};

bool packHasFont(const std::string& name) {
    const engine::FileUtils& files = engine::FileUtils::instance();
    return !files.fullPathForAsset(name + ".ttf").empty() ||
           !files.fullPathForAsset(name + ".otf").empty();
}

// The device language when the table has a column for it, else English.
std::string captionLanguage() {
    const std::string_view code = engine::Platform::codeOf(engine::Platform::currentLanguage());
    return CaptionTable::indexOf(code) >= 0 ? std::string(code) : "en";
}

}  // namespace

CaptionOverlay* CaptionOverlay::create() {
    CaptionOverlay* overlay = engine::makeAutoreleased<CaptionOverlay>();
    overlay->setName("captions");
    overlay->build();
    return overlay;
}

void CaptionOverlay::build() {
    language_ = captionLanguage();
    font_ = captionFontFor(language_);
    if (!packHasFont(font_)) {
        engine::logOnce("captions:font", "captions: no font %s, using angrybirdsregular",
                        font_.c_str());
        font_ = "angrybirdsregular";
    }
    const std::string path = engine::FileUtils::instance().fullPathForAsset("captions.tsv");
    std::string error;
    if (path.empty())
        engine::logOnce("captions:table", "captions: the pack has no captions.tsv");
    else if (!table_.load(path, error))
        engine::logOnce("captions:table", "captions: captions.tsv: %s", error.c_str());
    for (const std::string& problem : table_.problems())
        engine::logOnce("captions:" + problem, "captions: captions.tsv %s", problem.c_str());
    for (Slot& slot : slots_) {
        slot.band = CaptionBand::create(kCornerRadius);
        slot.band->setColor(kBandColour);
        slot.band->setOpacity(kBandOpacity);
        slot.band->setVisible(false);
        slot.label = engine::Label::create("", font_, kFontSize, kBandWidth - 2 * kSidePadding);
        slot.label->setName("caption");
        slot.band->addChild(slot.label);
        addChild(slot.band);
    }
}

// A lone caption that fits one line spans the top above the corner buttons; any other stands
// between them, in the largest size that keeps it to two lines.
void CaptionOverlay::fit() {
    const engine::Size window = engine::Director::instance().windowSize();
    const float between = window.width - 2 * kCornerButtonsInset * window.width / 768;
    const float clearTop = kCornerButtonsTop * window.height / 1024;
    const auto visible = std::count_if(slots_.begin(), slots_.end(),
                                       [](const Slot& slot) { return slot.band->isVisible(); });
    for (Slot& slot : slots_) {
        if (!slot.band->isVisible()) continue;
        slot.width = visible == 1 ? fitOnOneLine(slot, clearTop) : 0;
        if (slot.width > 0) continue;
        slot.width = between;
        for (float size : kFontSizes)
            if (layOut(slot, size, between) <= 2) break;
    }
}

// The band width when the slot's words fit one line across the top, else 0.
float CaptionOverlay::fitOnOneLine(Slot& slot, float clearTop) {
    for (float size : kFontSizes) {
        const bool fits = layOut(slot, size, kBandWidth) == 1 &&
                          kMargin + textHeight(slot) + 2 * kPadding <= clearTop;
        if (fits) return kBandWidth;
    }
    return 0;
}

// Sets the slot's font size and band width in points and gives the lines its words take.
int CaptionOverlay::layOut(Slot& slot, float size, float bandWidth) {
    slot.label->setFontSize(size * pixelScale_);
    slot.label->setBoxWidth(0);
    const float lineHeight = slot.label->contentSize().height;
    slot.label->setBoxWidth((bandWidth - 2 * kSidePadding) * pixelScale_);
    return lineHeight > 0 ? int(slot.label->contentSize().height / lineHeight + 0.5f) : 1;
}

float CaptionOverlay::textHeight(const Slot& slot) const {
    return slot.label->contentSize().height / pixelScale_;
}

// However many lines the words take, a band covers at most a third of the screen.
float CaptionOverlay::bandHeight(const Slot& slot, float windowHeight) const {
    return std::min(textHeight(slot) + 2 * kPadding, windowHeight / 3);
}

void CaptionOverlay::update(float) {
    matchPixelScale();
    const std::vector<engine::SpokenLine>& lines = engine::AudioEngine::instance().spokenLines();
    if (!showsLines(lines)) show(lines);
    const bool bottom = fingerNearBands();
    if (bottom != atBottom_) {
        atBottom_ = bottom;
        stack();
    }
}

// The words are drawn at the frame's own pixel size and scaled down to points, so they stay
// sharp on a large screen.
void CaptionOverlay::matchPixelScale() {
    const float scale = std::max(engine::Director::instance().view().scale(), 0.25f);
    if (scale == pixelScale_) return;
    pixelScale_ = scale;
    for (Slot& slot : slots_) slot.label->setScale(1 / scale);
    fit();
    stack();
}

bool CaptionOverlay::showsLines(const std::vector<engine::SpokenLine>& lines) const {
    for (std::size_t i = 0; i < kSlots; ++i) {
        if (slots_[i].id != (i < lines.size() ? lines[i].id : 0)) return false;
    }
    return true;
}

void CaptionOverlay::show(const std::vector<engine::SpokenLine>& lines) {
    for (std::size_t i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        slot.id = i < lines.size() ? lines[i].id : 0;
        const std::string file = slot.id ? std::string(lines[i].file) : std::string();
        const std::string* text = slot.id ? table_.textFor(file, language_) : nullptr;
        if (slot.id && !text)
            engine::logOnce("caption:" + file, "captions: no words for \"%s\"", file.c_str());
        slot.band->setVisible(text != nullptr);
        // A hidden band keeps no words, so the dump names only what is shown.
        slot.label->setString(text ? *text : std::string());
    }
    fit();
    stack();
}

// Oldest on top, at the top of the screen or, while a finger is near there, at the bottom.
void CaptionOverlay::stack() {
    const engine::Size window = engine::Director::instance().windowSize();
    stackHeight_ = 0;
    stackWidth_ = 0;
    for (const Slot& slot : slots_) {
        if (!slot.band->isVisible()) continue;
        if (stackHeight_ > 0) stackHeight_ += kGap;
        stackHeight_ += bandHeight(slot, window.height);
        stackWidth_ = std::max(stackWidth_, slot.width);
    }
    float top = atBottom_ ? kMargin + stackHeight_ : window.height - kMargin;
    for (const Slot& slot : slots_) {
        if (!slot.band->isVisible()) continue;
        const float height = bandHeight(slot, window.height);
        const float text = textHeight(slot);
        // Words taller than their band shrink to fit it.
        slot.label->setScale((text > 0 ? std::min(1.f, (height - 2 * kPadding) / text) : 1.f) /
                             pixelScale_);
        const engine::Size band{slot.width, height};
        slot.band->setContentSize(band);
        slot.band->setPosition({(window.width - band.width) / 2, top - band.height});
        slot.label->setPosition({band.width / 2, band.height / 2});
        top -= band.height + kGap;
    }
}

// Whether a finger is where the bands stand at the top, or close enough for its tool to be.
bool CaptionOverlay::fingerNearBands() const {
    if (stackHeight_ <= 0) return false;
    const engine::Size window = engine::Director::instance().windowSize();
    const engine::Rect near{(window.width - stackWidth_) / 2 - kToolReach,
                            window.height - kMargin - stackHeight_ - kToolReach,
                            stackWidth_ + 2 * kToolReach, stackHeight_ + 2 * kToolReach};
    const engine::InputDispatcher& input = engine::InputDispatcher::instance();
    for (std::size_t i = 0; i < input.fingerCount(); ++i) {
        if (near.containsPoint(input.fingerLocation(i))) return true;
    }
    return false;
}
