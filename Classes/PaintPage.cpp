/*
 * Saves and loads a colouring page as a few text lines followed by PNG bytes. Loading reads the
 * file within a size limit, takes lines off the front until the picture line, and decodes what
 * remains. Writing produces the same layout, encoding the picture first because its byte count
 * goes into the text. Parsing is strict: one bad line, number or count rejects the whole page, and
 * the reason reaches the log through read.
 */
#include "PaintPage.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/BoundedFileRead.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr std::string_view kFirstLine = "wendlow paint page 1";
constexpr const char* kNames[4] = {"kyla", "brian", "ria", "jacob"};

// Cuts the first line off `bytes` and drops its newline: "ab\ncd" returns "ab" and leaves "cd".
// Without a newline it returns everything and leaves nothing, and on empty input it returns an
// empty line, which parse then rejects, so its loop ends.
std::string_view takeLine(std::string_view& bytes) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    return line;
}

// One number of a line, as the whole of `word`.
bool readNumber(std::string_view word, std::size_t& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The number must use up the word, so "12x" is refused even though 12 was read.
    return ec == std::errc{} && end == word.data() + word.size();
}
bool readNumber(std::string_view word, int& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size();
}
// Not every standard library reads floats with from_chars yet.
bool readNumber(std::string_view word, float& out) {
    // strtof needs a terminating zero, which a view into the file does not have, hence the copy.
    const std::string text(word);
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// The words of "NAME A B C" after NAME, one space apart, as numbers; false for anything else.
template <class... Numbers>
bool readNumbers(std::string_view line, std::string_view name, Numbers&... numbers) {
    if (!line.starts_with(name)) return false;
    line.remove_prefix(name.size());
    bool ok = true;
    // Takes one space and one word per number. A doubled space yields an empty word and fails, and
    // after the first failure the remaining numbers are left as they were.
    auto next = [&](auto& number) {
        if (!ok || line.empty() || line.front() != ' ') {
            ok = false;
            return;
        }
        line.remove_prefix(1);
        const std::size_t end = std::min(line.find(' '), line.size());
        ok = readNumber(line.substr(0, end), number);
        line.remove_prefix(end);
    };
    (next(numbers), ...);
    // Text left over also fails, so "picture 8 9" is not read as a size of 8.
    return ok && line.empty();
}

}  // namespace

std::string PaintPage::path(int patient) {
    // The mask keeps the index within the four names for any number: patients 1 to 4 give 0 to 3,
    // and 5 wraps round to 0.
    const char* name = kNames[(patient - 1) & 3];
    return engine::FileUtils::instance().writablePath() + "paint-" + name + ".page";
}

bool PaintPage::parse(std::string_view bytes, int stickerKinds, PaintPage& out,
                      std::string& reason) {
    // Built aside and moved out only at the end, so a failure halfway leaves `out` untouched.
    PaintPage page;
    if (takeLine(bytes) != kFirstLine) {
        reason = "not a paint page";
        return false;
    }
    for (;;) {
        const std::string_view line = takeLine(bytes);
        PaintSticker sticker;
        std::size_t size = 0;
        if (readNumbers(line, "picture", size)) {
            // The picture line has already been taken off, so `bytes` now starts at the PNG. Its
            // length must match exactly; extra bytes are refused as well as missing ones.
            if (size != bytes.size()) {
                reason = "the picture is cut short";
                return false;
            }
            break;
        }
        // The finite checks matter because strtof accepts words such as "nan" and "inf". The count
        // is tested before adding, so 64 stickers pass and a 65th rejects the page.
        if (!readNumbers(line, "sticker", sticker.kind, sticker.x, sticker.y) || sticker.kind < 0 ||
            sticker.kind >= stickerKinds || !std::isfinite(sticker.x) ||
            !std::isfinite(sticker.y) || page.stickers.size() == kMaxStickers) {
            reason = "a line that is not a sticker";
            return false;
        }
        page.stickers.push_back(sticker);
    }
    const std::vector<std::uint8_t> png(bytes.begin(), bytes.end());
    if (!engine::decodeImage(png, page.picture, reason)) return false;
    out = std::move(page);
    return true;
}

bool PaintPage::read(const std::string& path, int stickerKinds, PaintPage& out) {
    // Emptied first; as parse fills it only on success, the caller gets an empty page after any
    // failure.
    out = {};
    std::string bytes, reason;
    // A missing file returns without a log entry, while a refused or unparsable one falls through
    // to the log below with its reason.
    switch (engine::readBoundedFile(path, kMaxBytes, bytes, reason)) {
        case engine::BoundedRead::Missing: return false;
        case engine::BoundedRead::Refused: break;
        case engine::BoundedRead::Read:
            if (parse(bytes, stickerKinds, out, reason)) return true;
            break;
    }
    engine::logOnce("paint:" + path, "paint: %s not read: %s", path.c_str(), reason.c_str());
    return false;
}

bool PaintPage::write(const std::string& path) const {
    std::vector<std::uint8_t> png;
    std::string reason;
    // Encoding happens in memory before the file is touched, so a failure here leaves an earlier
    // saved page as it was.
    if (!engine::encodePngRgb(picture, png, reason)) {
        engine::logOnce("paint-write:" + path, "paint: %s not written: %s", path.c_str(),
                        reason.c_str());
        return false;
    }
    std::string text(kFirstLine);
    text += '\n';
    char line[96];
    for (const PaintSticker& s : stickers) {
        std::snprintf(line, sizeof line, "sticker %d %.4f %.4f\n", s.kind, double(s.x),
                      double(s.y));
        text += line;
    }
    // The size is that of the encoded bytes appended next, which parse compares with what follows
    // this line.
    text += "picture " + std::to_string(png.size()) + "\n";
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), png.begin(), png.end());
    if (engine::FileUtils::writeFileAtomically(path, bytes, &reason)) return true;
    engine::logOnce("paint-write:" + path, "paint: %s not written: %s", path.c_str(),
                    reason.c_str());
    return false;
}
