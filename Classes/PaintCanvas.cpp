/*
 * Holds a picture as RGBA bytes and changes it by region fills and soft round stamps, with one
 * step of undo. A parallel byte per pixel carries the outline bit and the mark of the fill that
 * last reached it, so a fill need not clear old marks each time. Both fills and stamps save the
 * earlier pixels of their bounding box before they write, and undo copies that box back. A stroke
 * is many stamps sharing one growing box, whereas each fill starts a new one.
 */
#include "PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

void CanvasBox::add(const CanvasBox& other) {
    if (other.empty()) return;
    // An empty box has its corners at zero, so taking minimums with it would drag the result to
    // the page's origin.
    if (empty()) {
        *this = other;
        return;
    }
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

bool CanvasBox::contains(const CanvasBox& other) const {
    return other.x0 >= x0 && other.y0 >= y0 && other.x1 <= x1 && other.y1 <= y1;
}

// Sizes below 1 become 1, so the buffers are never empty and the divisions by width and height
// hold. Filling with 255 makes the page both white and opaque.
PaintCanvas::PaintCanvas(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      picture_(std::size_t(width_) * std::size_t(height_) * 4, 255),
      before_(picture_.size()),
      cells_(std::size_t(width_) * std::size_t(height_), 0) {
    // Room for the spans of an ordinary page, so that a fill rarely grows them.
    spans_.reserve(std::size_t(height_) * 8);
    seeds_.reserve(std::size_t(height_) * 8);
}

std::size_t PaintCanvas::bytesUsed() const {
    return picture_.capacity() + before_.capacity() + cells_.capacity() +
           (spans_.capacity() + seeds_.capacity()) * sizeof(Span);
}

CanvasColour PaintCanvas::colourAt(int x, int y) const {
    const std::uint8_t* p = &picture_[at(x, y) * 4];
    return {p[0], p[1], p[2]};
}

bool PaintCanvas::isOutline(int x, int y) const { return (cells_[at(x, y)] & kOutline) != 0; }

void PaintCanvas::setOutlines(const std::uint8_t* rgba, int width, int height) {
    std::fill(cells_.begin(), cells_.end(), 0);
    // All marks were just zeroed, so counting can restart. A null or empty picture therefore
    // leaves a page with no outlines.
    generation_ = 0;
    if (!rgba || width <= 0 || height <= 0) return;
    for (int y = 0; y < height_; ++y) {
        // The source rows under page row y. With 10 source rows on a 4-row page, row 1 covers rows
        // 2 to 4. On a page larger than the source the range could be empty, so it is widened to
        // at least one row. The 64-bit product keeps large sizes from overflowing.
        const int sy0 = int(std::int64_t(y) * height / height_);
        const int sy1 = std::max(sy0 + 1, int(std::int64_t(y + 1) * height / height_));
        for (int x = 0; x < width_; ++x) {
            const int sx0 = int(std::int64_t(x) * width / width_);
            const int sx1 = std::max(sx0 + 1, int(std::int64_t(x + 1) * width / width_));
            bool line = false;
            for (int sy = sy0; sy < sy1 && !line; ++sy)
                for (int sx = sx0; sx < sx1 && !line; ++sx)
                    line = rgba[(std::size_t(sy) * std::size_t(width) + std::size_t(sx)) * 4 + 3] >=
                           128;
            if (line) cells_[at(x, y)] = kOutline;
        }
    }
}

void PaintCanvas::setPicture(const std::uint8_t* rgba, int width, int height) {
    undoBox_ = {};
    keeping_ = false;
    if (!rgba || width <= 0 || height <= 0) return;
    for (int y = 0; y < height_; ++y) {
        // Takes the single source pixel at the scaled position, without blending: with 10 source
        // rows on a 4-row page, row 3 reads row 7.
        const std::size_t sy = std::size_t(std::int64_t(y) * height / height_);
        for (int x = 0; x < width_; ++x) {
            const std::size_t sx = std::size_t(std::int64_t(x) * width / width_);
            const std::uint8_t* from = rgba + (sy * std::size_t(width) + sx) * 4;
            std::uint8_t* to = &picture_[at(x, y) * 4];
            to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = 255;
        }
    }
}

void PaintCanvas::clear() {
    std::fill(picture_.begin(), picture_.end(), 255);
    undoBox_ = {};
    keeping_ = false;
}

// --- fills ---

std::uint8_t PaintCanvas::nextGeneration() {
    // Marks run from 1 to 127, and 0 means never filled. When they run out, the old ones are
    // erased but the outline bits stay; otherwise a reused mark would make pixels of an old fill
    // look already visited.
    if (generation_ == kGenerations) {
        for (std::uint8_t& cell : cells_) cell &= kOutline;
        generation_ = 0;
    }
    return ++generation_;
}

void PaintCanvas::pushSeeds(int y, int x0, int x1, std::uint8_t generation) {
    // One seed for each run of open pixels in [x0, x1) of row y.
    const std::size_t row = at(0, y);
    for (int x = x0; x < x1; ++x) {
        if (!open(row + std::size_t(x), generation)) continue;
        // The seed names only the first pixel of its run, because markRegion widens it both ways.
        // With pixels 2, 3, 4 and 6 open in [2, 7), the seeds are 2 and 6.
        seeds_.push_back({y, x, x + 1});
        while (x + 1 < x1 && open(row + std::size_t(x) + 1, generation)) ++x;
    }
}

CanvasBox PaintCanvas::markRegion(int x, int y, std::uint8_t generation) {
    spans_.clear();
    seeds_.clear();
    seeds_.push_back({y, x, x + 1});
    CanvasBox box;
    while (!seeds_.empty()) {
        const Span seed = seeds_.back();
        seeds_.pop_back();
        const std::size_t row = at(0, seed.y);
        // Several seeds can fall in the same run when it is reached from different rows. The first
        // one marks the whole run and the later ones are dropped here.
        if (!open(row + std::size_t(seed.x0), generation)) continue;
        int left = seed.x0, right = seed.x0 + 1;
        while (left > 0 && open(row + std::size_t(left) - 1, generation)) --left;
        while (right < width_ && open(row + std::size_t(right), generation)) ++right;
        // Overwriting the whole byte loses no outline, since only open cells get this far. Marking
        // before the neighbouring rows are seeded keeps the search from coming back to this run.
        for (int i = left; i < right; ++i) cells_[row + std::size_t(i)] = generation;
        spans_.push_back({seed.y, left, right});
        box.add({left, seed.y, right, seed.y + 1});
        if (seed.y > 0) pushSeeds(seed.y - 1, left, right, generation);
        if (seed.y + 1 < height_) pushSeeds(seed.y + 1, left, right, generation);
    }
    return box;
}

CanvasBox PaintCanvas::fill(int x, int y, CanvasColour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || isOutline(x, y)) return {};
    // The fill is a step of its own, so a later stamp without beginStroke starts a new step
    // instead of joining this one.
    keeping_ = false;
    const CanvasBox box = markRegion(x, y, nextGeneration());
    // The old box has to go before the new one is saved, or pixels it already held would be
    // skipped and undo would bring back an older state. Saving must in turn come before the
    // painting below.
    undoBox_ = {};
    keepForUndo(box);
    const std::uint8_t pixel[4] = {colour.r, colour.g, colour.b, 255};
    std::uint32_t packed = 0;
    // Copying the bytes keeps them in r, g, b, a order in memory on any byte order, so a whole
    // pixel can be written as one word.
    std::memcpy(&packed, pixel, 4);
    auto* words = reinterpret_cast<std::uint32_t*>(picture_.data());
    for (const Span& span : spans_) {
        std::uint32_t* row = words + at(0, span.y);
        std::fill(row + span.x0, row + span.x1, packed);
    }
    return box;
}

// --- strokes ---

void PaintCanvas::beginStroke() {
    // An empty box is enough to forget the last step; the bytes in before_ are overwritten as the
    // new box grows.
    undoBox_ = {};
    keeping_ = true;
}

CanvasBox PaintCanvas::clipped(CanvasBox box) const {
    box.x0 = std::max(box.x0, 0);
    box.y0 = std::max(box.y0, 0);
    box.x1 = std::min(box.x1, width_);
    box.y1 = std::min(box.y1, height_);
    return box.empty() ? CanvasBox{} : box;
}

CanvasBox PaintCanvas::stamp(float x, float y, float radius, CanvasColour colour) {
    radius = std::max(radius, 0.5f);
    const CanvasBox box = clipped({int(std::floor(x - radius)), int(std::floor(y - radius)),
                                   int(std::ceil(x + radius)) + 1, int(std::ceil(y + radius)) + 1});
    if (box.empty()) return {};
    // After a fill, an undo, a clear or a new picture, a stamp opens its own undo step.
    if (!keeping_) beginStroke();
    keepForUndo(box);
    // A soft pixel at the rim, so that a round tip looks round.
    for (int py = box.y0; py < box.y1; ++py) {
        const float dy = float(py) + 0.5f - y;
        for (int px = box.x0; px < box.x1; ++px) {
            const float dx = float(px) + 0.5f - x;
            // Distance is measured from the pixel's centre. For radius 3, a pixel 2.5 away is
            // fully covered, one 3 away half covered and one 3.5 away untouched. Half cover takes
            // a channel from 255 towards 0 to 128.
            const float cover =
                std::clamp(radius + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            if (cover <= 0) continue;
            std::uint8_t* p = &picture_[at(px, py) * 4];
            const auto mix = [cover](std::uint8_t from, std::uint8_t to) {
                return std::uint8_t(std::lround(float(from) + (float(to) - float(from)) * cover));
            };
            p[0] = mix(p[0], colour.r);
            p[1] = mix(p[1], colour.g);
            p[2] = mix(p[2], colour.b);
        }
    }
    return box;
}

CanvasBox PaintCanvas::strokeTo(float x0, float y0, float x1, float y1, float radius,
                                CanvasColour colour) {
    const float spacing = std::max(1.0f, radius / 3);
    const float length = std::hypot(x1 - x0, y1 - y0);
    // With radius 9 and a length of 10 the spacing is 3, giving 4 steps of 2.5 pixels. A length of
    // zero still gives one stamp, at the end point.
    const int steps = std::max(1, int(std::ceil(length / spacing)));
    CanvasBox changed;
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        changed.add(stamp(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, colour));
    }
    return changed;
}

// --- undo ---

void PaintCanvas::copyBox(const CanvasBox& box, const std::vector<std::uint8_t>& from,
                          std::vector<std::uint8_t>& to) const {
    const std::size_t bytes = std::size_t(box.x1 - box.x0) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        const std::size_t offset = at(box.x0, y) * 4;
        std::memcpy(to.data() + offset, from.data() + offset, bytes);
    }
}

void PaintCanvas::keepForUndo(const CanvasBox& box) {
    // A box inside the kept one needs no copy: its earlier pixels are already saved, and the
    // picture may have been painted since.
    if (box.empty() || undoBox_.contains(box)) return;
    CanvasBox grown = undoBox_;
    grown.add(box);
    // Only the pixels the box did not hold yet: the others may have changed since.
    for (int y = grown.y0; y < grown.y1; ++y) {
        const bool rowKept = !undoBox_.empty() && y >= undoBox_.y0 && y < undoBox_.y1;
        if (!rowKept) {
            copyBox({grown.x0, y, grown.x1, y + 1}, picture_, before_);
            continue;
        }
        // On a row already kept, only the new margins are copied. If columns 10 to 20 were kept
        // and the box grows to 5 to 25, just [5, 10) and [20, 25) are saved.
        if (grown.x0 < undoBox_.x0) copyBox({grown.x0, y, undoBox_.x0, y + 1}, picture_, before_);
        if (undoBox_.x1 < grown.x1) copyBox({undoBox_.x1, y, grown.x1, y + 1}, picture_, before_);
    }
    // Updated last, because the loop compares each row with the old box.
    undoBox_ = grown;
}

CanvasBox PaintCanvas::undo() {
    const CanvasBox box = undoBox_;
    if (box.empty()) return {};
    // The box may also hold pixels the step left alone; their saved copies equal the present ones,
    // so restoring the full rectangle does no harm.
    copyBox(box, before_, picture_);
    undoBox_ = {};
    keeping_ = false;
    return box;
}
