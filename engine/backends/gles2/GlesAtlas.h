#pragma once
// Places small textures on shared pages, so that sprites of different images can be drawn by
// one GL draw. Only the places are kept here; the device owns the pages' GL textures. Rows of
// places (shelves) are cut from the top of a page; a freed place is reused by any texture that
// fits it, and a page with nothing left on it is given up.
#include <vector>

namespace engine::gles2 {

struct AtlasPlace {
    int page = -1;  // -1: not on a page
    int x = 0, y = 0;
};

class GlesAtlas {
public:
    // Textures up to this size (each way) go on pages; pages are this size squared.
    static constexpr int kLargest = 256;
    static constexpr int kPageSize = 1024;

    // A place for width × height pixels (border included); page -1 if it is larger than a page.
    AtlasPlace place(int width, int height);
    // Frees the place of that width; true when its page is empty now (and may lose its texture).
    bool release(const AtlasPlace& place, int width);
    void clear() { pages_.clear(); }

private:
    struct Gap {
        int x, width;
    };
    struct Shelf {
        int y, height, end = 0;
        std::vector<Gap> gaps;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int live = 0;
    };
    static bool placeOnPage(Page& page, int width, int height, AtlasPlace& out);

    std::vector<Page> pages_;
};

}  // namespace engine::gles2
