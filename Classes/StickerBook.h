#pragma once
// The gold star stickers of the selection screen: one for each patient healed since the game was
// installed, kept in stickers.txt beside settings.ini. The file has one line per healed patient,
// its number (1 kyla, 2 brian, 3 ria, 4 jacob), followed by " new" until its sticker has flown
// onto the card. A missing file, or one that is not exactly that, means no stickers.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A handful of short lines; anything larger is not ours and is not read.
inline constexpr std::size_t kMaxStickerBytes = 256;

struct StickerBook {
    static constexpr int kPatients = 4;
    // By patient number - 1.
    std::array<bool, kPatients> healed{};
    std::array<bool, kPatients> fresh{};

    // The file's path in the writable folder.
    static std::string path();
    // The book in the file at `path`; empty when it is missing, refused or garbled (logged once).
    static StickerBook read(const std::string& path);
    // The book a file's text holds; false (and an empty book) for any line it cannot read.
    static bool parse(std::string_view text, StickerBook& out);
    std::string text() const;
    bool write(const std::string& path) const;

    bool hasSticker(int patient) const;
    bool isFresh(int patient) const;
    // A patient finished phase three: a sticker for them, fresh the first time.
    void heal(int patient);
    // Every fresh sticker has now been shown flying in.
    void settle();
};
