/*
 * Holds pictures on the render device and can put them back when the device's context is new. A
 * texture gets its pixels from a decoded image, from a live buffer its creator keeps, or from a
 * file that stays pending until deviceId or decodeTogether decodes it. Both of these end in
 * settle, which uploads the image or logs the failure. Textures enter a shared set on construction
 * and leave it on destruction, so reloadAll can visit them and rebuild each from whichever source
 * it has. Decoding may use helper threads, but the file reads and device calls here stay on the
 * calling thread.
 */
#include "engine/Texture.h"

#include <algorithm>
#include <thread>
#include <unordered_set>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FreedMemory.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "render/AlphaPlane.h"

namespace engine {

namespace {
// Every texture alive, so that none is missed when the context is new.
std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

// Grows with each file texture made, so a caller can compare two readings to learn whether new
// pending ones have appeared.
unsigned gPendingGeneration = 0;

// Pictures decoded at once: enough for a screen's small ones, never two of the largest.
constexpr std::size_t kDecodeBudgetBytes = 8u << 20;

std::size_t decodedBytes(const Texture* texture) {
    // Four bytes a pixel, widened before multiplying so that a large picture does not overflow
    // int; 1024 x 1024 gives 4 MB, two of which just fill the budget.
    return std::size_t(texture->pixelsWide()) * std::size_t(texture->pixelsHigh()) * 4;
}

struct DecodeJob {
    Texture* texture;
    std::size_t pixelBytes;
    std::size_t order;  // among the pictures as they were drawn
    std::vector<std::uint8_t> bytes;
    Image image;
    std::string error;
    bool decoded = false;  // until the decode: whether the file was read
    void run() { decoded = decodeImage(bytes, image, error); }
};

// Where the batch that starts at `first` ends: as many pictures as there are threads, within the
// budget; a picture over the budget goes alone.
std::size_t batchEnd(const std::vector<DecodeJob>& jobs, std::size_t first, std::size_t threads) {
    // With sizes 6, 3 and 1 MB and four threads, the first batch is the 6 alone, as 6 + 3 passes 8
    // and the scan stops there; the next holds 3 and 1. At least one job is always taken, so the
    // caller's loop moves on.
    std::size_t last = first + 1, bytes = jobs[first].pixelBytes;
    while (last < jobs.size() && last - first < threads &&
           bytes + jobs[last].pixelBytes <= kDecodeBudgetBytes)
        bytes += jobs[last++].pixelBytes;
    return last;
}

// The first job of [first, last) on this thread, the others on threads of their own.
void decodeSideBySide(std::vector<DecodeJob>& jobs, std::size_t first, std::size_t last) {
    // The threads hold references into jobs, so the vector must not grow before they are joined.
    // Jobs whose file was not read are passed over and keep their error.
    std::vector<std::thread> helpers;
    for (std::size_t i = first + 1; i < last; ++i)
        if (jobs[i].decoded) helpers.emplace_back([&job = jobs[i]] { job.run(); });
    if (jobs[first].decoded) jobs[first].run();
    for (std::thread& helper : helpers) helper.join();
}
}  // namespace

Texture::Texture() { liveTextures().insert(this); }

Texture* Texture::createFromImage(const Image& image, std::string sourceName, bool keepPixels) {
    Texture* texture = makeAutoreleased<Texture>();
    texture->sourceName_ = std::move(sourceName);
    texture->width_ = image.width;
    texture->height_ = image.height;
    // The copy lets reload upload again without going to a file.
    if (keepPixels) texture->kept_ = image;
    texture->upload(image);
    return texture;
}

// The buffer is borrowed, not copied: it must stay valid while the texture lives, since
// pixelsChanged and reload read it again.
Texture* Texture::createFromLivePixels(int width, int height, const std::uint8_t* rgba) {
    Texture* texture = makeAutoreleased<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->live_ = rgba;
    if (RenderDevice* device = Graphics::instance().renderDevice(); device && width > 0)
        texture->id_ = device->createTexture(width, height, rgba);
    return texture;
}

void Texture::pixelsChanged(const PixelRect& rect) {
    RenderDevice* device = Graphics::instance().renderDevice();
    const PixelRect inside = rect.intersection({0, 0, width_, height_});
    if (!device || !live_ || !id_ || inside.empty()) return;
    // Rows are those of the whole buffer, not of the changed part: at width 100 a change at (10,
    // 2) starts 2 * 400 + 10 * 4 = 840 bytes in.
    const std::size_t rowBytes = std::size_t(width_) * 4;
    device->updateTexture(id_, inside,
                          live_ + std::size_t(inside.y) * rowBytes + std::size_t(inside.x) * 4,
                          int(rowBytes));
}

Texture* Texture::createFromFile(std::string fileName, ImageSize size) {
    Texture* texture = makeAutoreleased<Texture>();
    texture->sourceName_ = std::move(fileName);
    texture->width_ = size.width;
    texture->height_ = size.height;
    texture->pending_ = true;
    ++gPendingGeneration;
    return texture;
}

unsigned Texture::pendingGeneration() { return gPendingGeneration; }

TextureId Texture::deviceId() {
    // Without a device the texture stays pending, so a later call can still decode it.
    if (!pending_ || !Graphics::instance().renderDevice()) return id_;
    Image image;
    std::string error;
    const bool decoded = decodeSource(image, error);
    settle(decoded, image, error);
    return id_;
}

void Texture::settle(bool decoded, const Image& image, const std::string& error) {
    // Cleared on failure too, so a broken file is not decoded again at each drawing.
    pending_ = false;
    if (!decoded)
        logOnce(sourceName_, "image \"%s\": cannot decode: %s", sourceName_.c_str(), error.c_str());
    else
        upload(image);
}

void Texture::decodeTogether(const std::vector<Texture*>& textures) {
    if (!Graphics::instance().renderDevice()) return;
    std::vector<DecodeJob> jobs;
    for (Texture* texture : textures)
        if (texture->pending_)
            jobs.push_back({texture, decodedBytes(texture), jobs.size(), {}, {}, {}, false});
    // The largest first, so that the small ones fill in beside them; otherwise in drawing order.
    std::sort(jobs.begin(), jobs.end(), [](const DecodeJob& a, const DecodeJob& b) {
        return a.pixelBytes != b.pixelBytes ? a.pixelBytes > b.pixelBytes : a.order < b.order;
    });
    // hardware_concurrency may return 0, which the clamp turns into one thread.
    const std::size_t threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (std::size_t first = 0; first < jobs.size();) {
        const std::size_t last = batchEnd(jobs, first, threads);
        for (std::size_t i = first; i < last; ++i)
            jobs[i].decoded = jobs[i].texture->readSource(jobs[i].bytes, jobs[i].error);
        decodeSideBySide(jobs, first, last);
        for (std::size_t i = first; i < last; ++i) {
            jobs[i].texture->settle(jobs[i].decoded, jobs[i].image, jobs[i].error);
            jobs[i].image = Image{};  // the device has its own copy now
            jobs[i].bytes = {};
        }
        first = last;
    }
    returnFreedMemory();  // the decoding threads' heaps would keep the pixels' pages
}

Texture::~Texture() {
    liveTextures().erase(this);
    if (RenderDevice* device = Graphics::instance().renderDevice(); device && id_)
        device->destroyTexture(id_);
}

namespace {
bool everyPixelOpaque(const Image& image) {
    for (std::size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}
}  // namespace

bool Texture::upload(const Image& image) {
    RenderDevice* device = Graphics::instance().renderDevice();
    if (!device || image.empty()) return false;
    std::vector<std::uint8_t> alpha;
    Color3B colour;
    // Overwrites id_ without destroying what it named, so reload releases the old texture first.
    id_ = alphaPlaneOf(image, alpha, colour)
              ? device->createAlphaTexture(image.width, image.height, alpha.data(), colour)
              : device->createTexture(image.width, image.height, image.rgba.data());
    if (id_ && everyPixelOpaque(image)) device->markOpaque(id_);
    return id_ != 0;
}

bool Texture::readSource(std::vector<std::uint8_t>& bytes, std::string& error) const {
    if (FileUtils::instance().readAsset(sourceName_, bytes)) return true;
    error = "file not found";
    return false;
}

bool Texture::decodeSource(Image& image, std::string& error) const {
    std::vector<std::uint8_t> bytes;
    return readSource(bytes, error) && decodeImage(bytes, image, error);
}

bool Texture::reload() {
    if (pending_) return true;  // nothing on any device yet; the first drawing uploads
    if (RenderDevice* device = Graphics::instance().renderDevice(); device && id_)
        device->destroyTexture(id_);
    // From here a failure leaves 0 instead of a handle already destroyed. Kept pixels are tried
    // first, then the live buffer, then the file.
    id_ = 0;
    if (!kept_.empty()) return upload(kept_);
    if (live_) {
        RenderDevice* device = Graphics::instance().renderDevice();
        id_ = device ? device->createTexture(width_, height_, live_) : 0;
        return id_ != 0;
    }
    if (sourceName_.empty()) return false;
    Image image;
    std::string error;
    return decodeSource(image, error) && upload(image);
}

void Texture::reloadAll() {
    // reload must not create or destroy textures, as that would change the set during this loop.
    for (Texture* texture : liveTextures())
        if (!texture->reload() && !texture->sourceName_.empty())
            logOnce("reload:" + texture->sourceName_, "image \"%s\": reload failed",
                    texture->sourceName_.c_str());
}

}  // namespace engine
