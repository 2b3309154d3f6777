/*
 * Finds places by first fit: place() tries the pages in order and opens another when none has
 * room, and release() turns a place back into a gap. Emptied pages keep their index, so places on
 * other pages stay valid.
 */
#include "gles2/GlesAtlas.h"

namespace engine::gles2 {

bool GlesAtlas::placeOnPage(Page& page, int width, int height, AtlasPlace& out) {
    int nextY = 0;
    // A texture 34 high may use shelves from 34 to 76 high.
    for (Shelf& shelf : page.shelves) {
        // Shelves lie one below the other, so after the loop this is the bottom of the last one,
        // where a new shelf goes.
        nextY = shelf.y + shelf.height;
        // A shelf much taller than the texture would waste most of the place.
        if (shelf.height < height || shelf.height > height * 2 + 8) continue;
        for (auto gap = shelf.gaps.begin(); gap != shelf.gaps.end(); ++gap) {
            if (gap->width < width) continue;
            out.x = gap->x;
            out.y = shelf.y;
            shelf.gaps.erase(gap);
            return true;
        }
        if (shelf.end + width <= kPageSize) {
            out.x = shelf.end;
            out.y = shelf.y;
            shelf.end += width;
            return true;
        }
    }
    if (nextY + height > kPageSize) return false;
    page.shelves.push_back({nextY, height, width, {}});
    out.x = 0;
    out.y = nextY;
    return true;
}

AtlasPlace GlesAtlas::place(int width, int height) {
    AtlasPlace out;
    if (width > kPageSize || height > kPageSize) return out;
    for (int i = 0; i < int(pages_.size()); ++i) {
        if (!placeOnPage(pages_[std::size_t(i)], width, height, out)) continue;
        out.page = i;
        ++pages_[std::size_t(i)].live;
        return out;
    }
    pages_.emplace_back();
    if (!placeOnPage(pages_.back(), width, height, out)) return AtlasPlace{};
    out.page = int(pages_.size()) - 1;
    ++pages_.back().live;
    return out;
}

bool GlesAtlas::release(const AtlasPlace& place, int width) {
    if (place.page < 0 || place.page >= int(pages_.size())) return false;
    Page& page = pages_[std::size_t(place.page)];
    // `width` has to be the one given to place(), or the gap would have the wrong size.
    for (Shelf& shelf : page.shelves)
        if (shelf.y == place.y) shelf.gaps.push_back({place.x, width});
    if (--page.live > 0) return false;
    page.shelves.clear();
    return true;
}

}  // namespace engine::gles2
