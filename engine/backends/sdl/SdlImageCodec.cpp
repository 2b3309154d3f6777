// Image decoding and PNG writing through SDL_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/Image.h"

namespace engine {

namespace {

// Pictures beyond this are refused rather than allocated (a hostile header can claim anything).
constexpr int kMaxSide = 16384;

// The static is initialised on the first call only, so SDL_image is set up once however many
// pictures are decoded or written.
void initOnce() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
        return true;
    }();
    (void)done;
}

// Lets a SurfacePtr free its surface on whichever return is taken, so the early error exits below
// need no cleanup.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL_RWops that appends what it is given to a vector.
SDL_RWops* vectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream borrows the vector, which must outlive it. The write position is kept as a number
    // inside the second pointer, so there is no extra state to allocate or free.
    rw->hidden.unknown.data1 = &out;
    rw->hidden.unknown.data2 = nullptr;  // write position
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // Moves only the position. With 10 bytes held, RW_SEEK_END and -4 give 6, while -12 gives -1
    // and leaves the position as it was. A position past the end is accepted, and the next write
    // fills the gap with zeros.
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        Sint64 pos = Sint64(reinterpret_cast<std::uintptr_t>(self->hidden.unknown.data2));
        pos = whence == RW_SEEK_SET   ? offset
              : whence == RW_SEEK_CUR ? pos + offset
                                      : Sint64(bytes.size()) + offset;
        if (pos < 0) return -1;
        self->hidden.unknown.data2 = reinterpret_cast<void*>(std::uintptr_t(pos));
        return pos;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const std::size_t pos = reinterpret_cast<std::uintptr_t>(self->hidden.unknown.data2);
        const std::size_t n = size * count;
        // Grows but never shrinks, so a seek back can patch earlier bytes: with 10 bytes held, 8
        // written at 6 make 14, and 2 written at 6 leave 10.
        if (bytes.size() < pos + n) bytes.resize(pos + n);
        std::memcpy(bytes.data() + pos, data, n);
        self->hidden.unknown.data2 = reinterpret_cast<void*>(std::uintptr_t(pos + n));
        return count;
    };
    // Frees the stream alone; the bytes stay with the caller's vector.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

// On failure `error` is set and `out` keeps what it had, since it is first written after the last
// check.
bool decodeImage(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) {
    initOnce();
    if (bytes.empty()) {
        error = "empty file";
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands `rw` over to be closed, whether or not loading succeeds.
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        error = "unreasonable size";
        return false;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    SDL_LockSurface(rgba.get());
    // Copied row by row because a surface's pitch may be wider than width * 4, while Image holds
    // its rows without gaps.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + std::size_t(y) * std::size_t(out.width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(out.width) * 4);
    SDL_UnlockSurface(rgba.get());
    return true;
}

bool encodePngRgb(const Image& image, std::vector<std::uint8_t>& out, std::string& error) {
    initOnce();
    if (image.empty() ||
        image.rgba.size() < std::size_t(image.width) * std::size_t(image.height) * 4) {
        error = "empty image";
        return false;
    }
    // Wraps the image's own pixels without copying, hence the length check above; they are only
    // read, which is what makes the const_cast acceptable.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32));
    // RGB24 has no alpha channel, so transparency is lost in the file.
    SurfacePtr rgb(source ? SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB24, 0)
                          : nullptr);
    if (!rgb) {
        error = SDL_GetError();
        return false;
    }
    out.clear();
    SDL_RWops* rw = vectorWriter(out);
    if (!rw || IMG_SavePNG_RW(rgb.get(), rw, 1) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
