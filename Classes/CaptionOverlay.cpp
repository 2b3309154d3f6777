#include "CaptionOverlay.h"

#include <algorithm>

#include "CaptionBand.h"

namespace {

constexpr float kPadding = 10;    // text to band edge
constexpr float kGap = 6;         // between two bands
constexpr float kMargin = 8;      // band to screen edge
constexpr float kToolReach = 70;  // how far a dragged tool reaches out from the finger
constexpr float kCornerRadius = 12;
constexpr engine::Color3B kBandColour{48, 36, 96};
constexpr std::uint8_t kBandOpacity = 220;

// The game's friendly font has only Latin letters; Russian and Arabic take a sans with
// Cyrillic and Arabic, Japanese one with kana and kanji. Both come with the pack.
const char* captionFontFor(std::string_view language) {
    if (language == "ja") return "CaptionJapanese";
    if (language == "ru" || language == "ar") return "CaptionSans";
    return "angrybirdsregular";
}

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
    for (Slot& slot : slots_) {
        slot.band = CaptionBand::create(kCornerRadius);
        slot.band->setColor(kBandColour);
        slot.band->setOpacity(kBandOpacity);
        slot.band->setVisible(false);
        slot.label = engine::Label::create("", font_, kFontSize, kBandWidth - 2 * kPadding);
        slot.label->setName("caption");
        slot.band->addChild(slot.label);
        addChild(slot.band);
    }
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
    for (Slot& slot : slots_) {
        slot.label->setFontSize(kFontSize * scale);
        slot.label->setBoxWidth((kBandWidth - 2 * kPadding) * scale);
        slot.label->setScale(1 / scale);
    }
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
        const std::string* text = slot.id ? table_.textFor(lines[i].file, language_) : nullptr;
        if (slot.id && !text)
            engine::logOnce("caption:" + lines[i].file, "captions: no words for \"%s\"",
                            lines[i].file.c_str());
        slot.band->setVisible(text != nullptr);
        // A hidden band keeps no words, so the dump names only what is shown.
        slot.label->setString(text ? *text : std::string());
    }
    stack();
}

// Oldest on top, at the top of the screen or, while a finger is near there, at the bottom.
void CaptionOverlay::stack() {
    const engine::Size window = engine::Director::instance().windowSize();
    stackHeight_ = 0;
    for (const Slot& slot : slots_) {
        if (!slot.band->isVisible()) continue;
        const float height = slot.label->contentSize().height / pixelScale_ + 2 * kPadding;
        if (stackHeight_ > 0) stackHeight_ += kGap;
        stackHeight_ += height;
    }
    float top = atBottom_ ? kMargin + stackHeight_ : window.height - kMargin;
    for (const Slot& slot : slots_) {
        if (!slot.band->isVisible()) continue;
        const float textHeight = slot.label->contentSize().height / pixelScale_;
        const engine::Size band{kBandWidth, textHeight + 2 * kPadding};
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
    const engine::Rect near{(window.width - kBandWidth) / 2 - kToolReach,
                            window.height - kMargin - stackHeight_ - kToolReach,
                            kBandWidth + 2 * kToolReach, stackHeight_ + 2 * kToolReach};
    const engine::InputDispatcher& input = engine::Director::instance().inputDispatcher();
    for (std::size_t i = 0; i < input.fingerCount(); ++i) {
        if (near.containsPoint(input.fingerLocation(i))) return true;
    }
    return false;
}
