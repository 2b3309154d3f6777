// TIFF reading with libtiff from memory, for the pictures particle descriptions embed. libtiff's
// messages go to the reason, never to stderr. libtiff (and what it links) is opened when the
// first embedded TIFF is met.
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/SharedLibrary.h"
#include "native/ImageCodecs.h"

// Rows of names: the formatter would stagger them.
// clang-format off
#define ENGINE_TIFF_FUNCTIONS(X)                                                          \
    X(TIFFOpenOptionsAlloc) X(TIFFOpenOptionsFree) X(TIFFOpenOptionsSetMaxSingleMemAlloc) \
    X(TIFFOpenOptionsSetErrorHandlerExtR) X(TIFFOpenOptionsSetWarningHandlerExtR)         \
    X(TIFFClientOpenExt) X(TIFFClose) X(TIFFGetField) X(TIFFReadRGBAImageOriented)
// clang-format on

namespace engine {

namespace {

// The function list is expanded twice, here into members and in LoadedTiff into lookups, so a
// function added to the list gets both.
struct TiffApi {
    ENGINE_TIFF_FUNCTIONS(ENGINE_LIBRARY_MEMBER)
};

struct LoadedTiff {
    TiffApi api;
    std::string error;
    bool usable = false;

    LoadedTiff() {
        void* lib = openSharedLibrary({"libtiff.so.6", "libtiff.so.5"}, error);
        if (!lib) return;
        const auto libs = {lib};
        TiffApi& t = api;
        // The list expands to the lookups and the closing true completes the expression; api may
        // be used only when usable ends up true.
        usable = ENGINE_TIFF_FUNCTIONS(ENGINE_LIBRARY_LOOKUP) true;
        if (!usable) error = "libtiff lacks a function the engine calls";
    }
};

// Null when libtiff cannot be opened, with the reason.
const TiffApi* tiffApi(std::string& error) {
    // Built on the first call and kept for the process, a failure included: later calls give the
    // same reason without trying again.
    static const LoadedTiff loaded;
    // Overwrites the caller's text even on success; decodeTiff later tests that same string for
    // empty.
    error = loaded.error;
    return loaded.usable ? &loaded.api : nullptr;
}

// Strip and tile buffers are at most what the largest picture decodes to.
constexpr tmsize_t kMaxAllocation = tmsize_t(kMaxImageSide) * kMaxImageSide * 4;

// The state behind libtiff's handle, shared by the read and seek callbacks and the error handler.
// It borrows the bytes and must stay in place until TIFFClose.
struct TiffSource {
    const std::uint8_t* data = nullptr;
    toff_t size = 0;
    toff_t position = 0;
    std::string error;
};

TiffSource& sourceOf(thandle_t handle) { return *static_cast<TiffSource*>(handle); }

// Gives fewer bytes than asked for near the end: with size 100 and position 90, a request for 20
// copies 10. The position may lie past the end after a seek, so it is compared first; the unsigned
// subtraction would wrap otherwise.
tmsize_t readBytes(thandle_t handle, void* into, tmsize_t count) {
    TiffSource& source = sourceOf(handle);
    if (count <= 0 || source.position >= source.size) return 0;
    const toff_t n = std::min<toff_t>(toff_t(count), source.size - source.position);
    std::memcpy(into, source.data + source.position, std::size_t(n));
    source.position += n;
    return tmsize_t(n);
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t) { return 0; }

toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    TiffSource& source = sourceOf(handle);
    const toff_t base = whence == SEEK_CUR ? source.position : whence == SEEK_END ? source.size : 0;
    // Refuses a sum that would wrap round toff_t and leaves the position alone. A place past the
    // end is accepted, and readBytes then returns 0 there.
    if (offset > ~toff_t(0) - base) return toff_t(-1);
    source.position = base + offset;
    return source.position;
}

int closeNothing(thandle_t) { return 0; }
toff_t sizeOf(thandle_t handle) { return sourceOf(handle).size; }
// Returning 0 says that there is no mapping, so libtiff goes through readBytes and seekTo.
int mapNothing(thandle_t, void**, toff_t*) { return 0; }
void unmapNothing(thandle_t, void*, toff_t) {}

// Keeps the first message only, cut to 191 characters. Returning 1 tells libtiff the message is
// dealt with, which keeps its global handler from printing it.
int onError(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto& source = *static_cast<TiffSource*>(user);
    if (source.error.empty()) {
        char text[192];
        std::vsnprintf(text, sizeof text, format, args);
        source.error = text;
    }
    return 1;
}

int onWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* openTiff(const TiffApi& tiff, TiffSource& source) {
    TIFFOpenOptions* options = tiff.TIFFOpenOptionsAlloc();
    tiff.TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxAllocation);
    tiff.TIFFOpenOptionsSetErrorHandlerExtR(options, onError, &source);
    tiff.TIFFOpenOptionsSetWarningHandlerExtR(options, onWarning, &source);
    TIFF* opened =
        tiff.TIFFClientOpenExt("embedded", "rm", &source, readBytes, writeNothing, seekTo,
                               closeNothing, sizeOf, mapNothing, unmapNothing, options);
    // libtiff has taken over the settings by now, so the options can go whether or not the open
    // succeeded; source is still in use through the handle.
    tiff.TIFFOpenOptionsFree(options);
    return opened;
}

// Checks the size before allocating, so a header cannot ask for more than the side limit allows.
// When the pixels fail to decode it returns false without setting error, leaving the reason to
// decodeTiff; out.rgba may be resized by then, but width and height are not set.
bool readPicture(const TiffApi& api, TIFF* tiff, Image& out, std::string& error) {
    std::uint32_t width = 0, height = 0;
    if (!api.TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) ||
        !api.TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0) {
        error = "TIFF without a size";
        return false;
    }
    if (width > std::uint32_t(kMaxImageSide) || height > std::uint32_t(kMaxImageSide)) {
        error = tooLargeReason(width, height);
        return false;
    }
    // Four bytes a pixel, so 3 by 2 takes 24; the cast widens the product before it is multiplied.
    out.rgba.resize(std::size_t(width) * height * 4);
    // Packed ABGR words are R, G, B, A bytes in memory on the little-endian targets we build.
    if (!api.TIFFReadRGBAImageOriented(tiff, width, height,
                                       reinterpret_cast<std::uint32_t*>(out.rgba.data()),
                                       ORIENTATION_TOPLEFT, 0))
        return false;
    out.width = int(width);
    out.height = int(height);
    return true;
}

}  // namespace

bool decodeTiff(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    const TiffApi* api = tiffApi(error);
    if (!api) {
        error = "no libtiff: " + error;
        return false;
    }
    TiffSource source;
    source.data = bytes.data();
    source.size = bytes.size();
    TIFF* tiff = openTiff(*api, source);
    const bool ok = tiff && readPicture(*api, tiff, out, error);
    if (tiff) api->TIFFClose(tiff);
    // A reason set by readPicture wins, then libtiff's first message, then the general text.
    if (!ok && error.empty()) error = source.error.empty() ? "unreadable TIFF" : source.error;
    return ok;
}

}  // namespace engine
