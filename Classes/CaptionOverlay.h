#pragma once
// Captions: while a voice line is heard its words stand in a rounded band near the top of the
// screen, in the device language, on every screen, clear of the screens' corner buttons. Two
// lines at once stack in the order they started. A finger (and the tool it drags) near the bands
// sends them to the bottom of the screen, so they never hide the tool in use; the top is clear of
// the patient's nose.
//
// The director draws it above the running scene and updates it at the end of every frame. It
// asks the audio engine which voice lines are heard; nothing is rebuilt while that and the
// fingers stay the same.
#include <array>
#include <string>

#include "CaptionTable.h"
#include "EngineServices.h"

class CaptionBand;

class CaptionOverlay : public engine::Node {
public:
    // Reads captions.tsv from the pack and picks the device language's words and font.
    static CaptionOverlay* create();
    void update(float dt) override;

    // Lines shown at most at once; later ones wait for a place.
    static constexpr std::size_t kSlots = 3;
    // Points at the 320 × 480 design size: the largest font size, and the width of a one-line
    // band across the top.
    static constexpr float kFontSize = 20;
    static constexpr float kBandWidth = 300;

    CaptionOverlay() = default;

private:
    struct Slot {
        CaptionBand* band = nullptr;
        engine::Label* label = nullptr;
        unsigned id = 0;  // 0: free
        float width = 0;  // of the band, in points
    };
    void build();
    bool showsLines(const std::vector<engine::SpokenLine>& lines) const;
    void show(const std::vector<engine::SpokenLine>& lines);
    void fit();
    float fitOnOneLine(Slot& slot, float clearTop);
    int layOut(Slot& slot, float size, float bandWidth);
    float textHeight(const Slot& slot) const;
    float bandHeight(const Slot& slot, float windowHeight) const;
    void stack();
    bool fingerNearBands() const;
    void matchPixelScale();

    CaptionTable table_;
    std::string language_;
    std::string font_;
    std::array<Slot, kSlots> slots_;
    float pixelScale_ = 0;  // frame pixels per point the labels are drawn for
    float stackHeight_ = 0;
    float stackWidth_ = 0;
    bool atBottom_ = false;
};
