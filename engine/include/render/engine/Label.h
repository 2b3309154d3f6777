#pragma once
// A line (or a wrapped box) of TrueType text. The text is rasterised once whenever the text,
// font, size or box width changes, and drawn as one tinted quad; colour and opacity cost nothing.
//
// A font name without extension means "NAME.ttf" or "NAME.otf" among the assets. A missing font
// is logged once by name and the label stays empty.
#include <string>

#include "engine/Image.h"
#include "engine/Node.h"

namespace engine {

class Texture;

class Label : public Node {
    friend ObjectMaker;

public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // `boxWidth` > 0 wraps the text to that width, each line centred in it.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize,
                         float boxWidth);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return font_; }
    void setFontSize(float size);
    float fontSize() const { return size_; }
    void setBoxWidth(float width);
    float boxWidth() const { return boxWidth_; }

    // Whether the font was found and the text could be drawn.
    bool hasGlyphs() const { return !pixels_.empty(); }

    void draw(Renderer& renderer, const AffineTransform& world, Color4B tint) override;
    const char* kindName() const override { return "Label"; }
    void describeExtra(std::string& out) const override;

protected:
    Label();

private:
    void rasterize();

    std::string text_;
    std::string font_;
    float size_ = 12;
    float boxWidth_ = 0;
    Image pixels_;
    RefPtr<Texture> texture_;  // made from pixels_ at the first draw after a change
};

}  // namespace engine
