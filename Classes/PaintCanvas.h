#pragma once
// The colouring page's pixels: an opaque RGBA picture under fixed outlines. A tap fills the
// region of the page it lands in (the connected pixels between the outlines); a finger paints
// round stamps, close enough along its path that a fast finger leaves no gap. The last fill or
// stroke can be taken back once: its box of earlier pixels is kept in a second picture-sized
// buffer, so the page costs two pictures and a byte a pixel for the outlines. Painting a stroke
// allocates nothing.
#include <cstdint>
#include <vector>

// Pixels [x0, x1) × [y0, y1), rows top to bottom.
struct CanvasBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void add(const CanvasBox& other);
    bool contains(const CanvasBox& other) const;
};

struct CanvasColour {
    std::uint8_t r = 255, g = 255, b = 255;
    bool operator==(const CanvasColour&) const = default;
};

class PaintCanvas {
public:
    static constexpr CanvasColour kWhite{255, 255, 255};

    // A white page without outlines.
    PaintCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // RGBA8, rows top to bottom, alpha always 255.
    const std::uint8_t* pixels() const { return picture_.data(); }
    CanvasColour colourAt(int x, int y) const;
    bool isOutline(int x, int y) const;
    // Bytes the page keeps: the picture, the undo copy and the outlines.
    std::size_t bytesUsed() const;

    // The outlines from a picture of any size (RGBA8): its pixels of alpha 128 or more, stretched
    // to the page. A page pixel is an outline when any pixel it covers is, so no outline thins to
    // a gap on a smaller page.
    void setOutlines(const std::uint8_t* rgba, int width, int height);
    // The picture from another of any size (RGBA8), stretched; nothing can be undone after it.
    void setPicture(const std::uint8_t* rgba, int width, int height);
    // White again, nothing to undo.
    void clear();

    // Fills the region at (x, y); what changed, empty on an outline or outside the page.
    CanvasBox fill(int x, int y, CanvasColour colour);

    // A stroke (or several fingers' strokes at once) is one step to undo: begin it before its
    // first stamp.
    void beginStroke();
    // A round stamp of `radius` pixels centred at (x, y); what changed.
    CanvasBox stamp(float x, float y, float radius, CanvasColour colour);
    // Stamps from (x0, y0), which the last stamp already covered, to (x1, y1), at most a third of
    // the radius apart; what changed.
    CanvasBox strokeTo(float x0, float y0, float x1, float y1, float radius, CanvasColour colour);

    // Puts back the pixels of the last fill or stroke; what changed, empty when there is none.
    CanvasBox undo();
    bool canUndo() const { return !undoBox_.empty(); }

private:
    struct Span {
        int y, x0, x1;  // [x0, x1)
    };
    static constexpr std::uint8_t kOutline = 0x80;
    static constexpr std::uint8_t kGenerations = 0x7f;

    std::size_t at(int x, int y) const {
        return std::size_t(y) * std::size_t(width_) + std::size_t(x);
    }
    bool open(std::size_t i, std::uint8_t generation) const {
        return (cells_[i] & kOutline) == 0 && (cells_[i] & kGenerations) != generation;
    }
    // The next fill's mark in the cells, clearing old marks when they run out.
    std::uint8_t nextGeneration();
    // Marks the region at (x, y) into spans_; its box.
    CanvasBox markRegion(int x, int y, std::uint8_t generation);
    void pushSeeds(int y, int x0, int x1, std::uint8_t generation);
    // Keeps the pixels of `box` as they are before the step changes them.
    void keepForUndo(const CanvasBox& box);
    void copyBox(const CanvasBox& box, const std::vector<std::uint8_t>& from,
                 std::vector<std::uint8_t>& to) const;
    CanvasBox clipped(CanvasBox box) const;

    int width_, height_;
    std::vector<std::uint8_t> picture_;
    std::vector<std::uint8_t> before_;  // the last step's box of earlier pixels
    CanvasBox undoBox_;
    bool keeping_ = false;             // a step is under way and adds to undoBox_
    std::vector<std::uint8_t> cells_;  // outline bit and the last fill's mark
    std::uint8_t generation_ = 0;
    std::vector<Span> spans_;
    std::vector<Span> seeds_;
};
