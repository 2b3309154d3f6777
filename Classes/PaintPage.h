#pragma once
// A patient's colouring page as the child left it, kept in the writable folder as
// "paint-<name>.page": a line "wendlow paint page 1", one line "sticker KIND X Y" for each
// sticker on the picture (its kind's number in the tray, its middle in the picture's own units,
// 0..1 across and up), a line "picture N", then the N bytes of the picture as a PNG. The file is
// written whole or not at all; one that is not exactly that means a fresh page.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"

struct PaintSticker {
    int kind = 0;
    float x = 0, y = 0;
};

struct PaintPage {
    // The picture and its stickers, at most a full-screen picture's worth.
    static constexpr std::size_t kMaxBytes = 24u << 20;
    static constexpr std::size_t kMaxStickers = 64;

    engine::Image picture;
    std::vector<PaintSticker> stickers;

    // The file of patient 1..4 in the writable folder.
    static std::string path(int patient);
    // False (logged once by the file's name) when the file is missing, refused or not a page;
    // `out` is then left empty.
    static bool read(const std::string& path, int stickerKinds, PaintPage& out);
    static bool parse(std::string_view bytes, int stickerKinds, PaintPage& out,
                      std::string& reason);
    bool write(const std::string& path) const;
};
