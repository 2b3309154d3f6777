/*
 * Turns the text of stickers.txt into two flags per patient and back again. parse fills a whole
 * book before handing it over, read puts a size limit and a logged reason around it, and text
 * writes a form that parse accepts, at most 24 bytes. Patient numbers start at 1 and the arrays at
 * 0, so isPatient guards the lookups.
 */
#include "StickerBook.h"

#include "engine/BoundedFileRead.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

bool isPatient(int patient) { return patient >= 1 && patient <= StickerBook::kPatients; }

}  // namespace

std::string StickerBook::path() {
    return engine::FileUtils::instance().writablePath() + "stickers.txt";
}

bool StickerBook::parse(std::string_view text, StickerBook& out) {
    StickerBook book;
    while (!text.empty()) {
        // Without a last newline find gives npos, and the two min calls keep the cut inside the
        // text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        // "3 new" gives 3 and leaves " new", so healed[2] and fresh[2] are set. A letter falls
        // outside 1 to 4, and a second line for one patient is refused.
        const int patient = line.front() - '0';
        line.remove_prefix(1);
        if (!isPatient(patient) || book.healed[std::size_t(patient - 1)]) return false;
        if (!line.empty() && line != " new") return false;
        book.healed[std::size_t(patient - 1)] = true;
        book.fresh[std::size_t(patient - 1)] = !line.empty();
    }
    // out is assigned only here, so a refused text leaves it as it was; read passes an empty book.
    out = book;
    return true;
}

StickerBook StickerBook::read(const std::string& path) {
    std::string text, reason;
    StickerBook book;
    switch (engine::readBoundedFile(path, kMaxStickerBytes, text, reason)) {
        case engine::BoundedRead::Missing: return book;
        case engine::BoundedRead::Refused:
            engine::logOnce("stickers:" + path, "stickers: %s not read: %s", path.c_str(),
                            reason.c_str());
            return book;
        case engine::BoundedRead::Read: break;
    }
    if (!parse(text, book))
        engine::logOnce("stickers:" + path, "stickers: %s not read: not a sticker list",
                        path.c_str());
    return book;
}

std::string StickerBook::text() const {
    std::string out;
    for (int patient = 1; patient <= kPatients; ++patient) {
        if (!hasSticker(patient)) continue;
        out += char('0' + patient);
        if (isFresh(patient)) out += " new";
        out += '\n';
    }
    return out;
}

bool StickerBook::write(const std::string& path) const {
    const std::string bytes = text();
    return engine::FileUtils::writeFileAtomically(path, {bytes.begin(), bytes.end()});
}

bool StickerBook::hasSticker(int patient) const {
    return isPatient(patient) && healed[std::size_t(patient - 1)];
}

bool StickerBook::isFresh(int patient) const {
    return isPatient(patient) && fresh[std::size_t(patient - 1)];
}

void StickerBook::heal(int patient) {
    // Healing again changes nothing, so a sticker already settled does not become fresh a second
    // time.
    if (!isPatient(patient) || hasSticker(patient)) return;
    healed[std::size_t(patient - 1)] = true;
    fresh[std::size_t(patient - 1)] = true;
}

void StickerBook::settle() { fresh = {}; }
