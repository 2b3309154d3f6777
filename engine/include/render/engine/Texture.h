#pragma once
// An image uploaded to the render device, remembered by the file it came from so it can be
// uploaded again after the drawing surface is lost. A texture made from a file knows its size
// from the file's header and decodes its pixels only when first drawn: a headless frame nobody
// looks at costs no decoding.
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RenderDevice.h"

namespace engine {

class Texture : public Object {
    friend ObjectMaker;

public:
    // From pixels; the texture keeps no copy unless `keepPixels` (then it can be reloaded).
    static Texture* createFromImage(const Image& image, std::string sourceName = {},
                                    bool keepPixels = false);
    // From a file whose header gave `size`; decoded and uploaded by the first deviceId().
    static Texture* createFromFile(std::string fileName, ImageSize size);
    // Over pixels its owner keeps and changes (RGBA8, rows top to bottom, `width` * 4 bytes
    // apart): always a plain RGBA texture, reloaded from those pixels. The owner tells it what
    // changed with pixelsChanged, and lets go with forgetLivePixels before the pixels go.
    static Texture* createFromLivePixels(int width, int height, const std::uint8_t* rgba);
    ~Texture() override;

    // Uploads the live pixels inside `rect` in place; the next frame shows them.
    void pixelsChanged(const PixelRect& rect);
    void forgetLivePixels() { live_ = nullptr; }

    // The device handle as it is: 0 while a file's pixels wait for their first drawing.
    TextureId id() const { return id_; }
    // The device handle for drawing, decoding and uploading the file's pixels first if they
    // wait. A file that fails to decode then is logged once by name and gives 0.
    TextureId deviceId();
    // Whether the file's pixels still wait for their first drawing.
    bool isPending() const { return pending_; }
    // What deviceId() does for each texture that waits, with the files decoded side by side on
    // a few threads, a few megabytes of pixels at a time.
    static void decodeTogether(const std::vector<Texture*>& textures);
    // Grows each time a texture is made that waits for its file's pixels.
    static unsigned pendingGeneration();
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {float(width_), float(height_)}; }
    const std::string& sourceName() const { return sourceName_; }
    bool premultipliedAlpha() const { return false; }

    // Re-uploads from the source file (or kept pixels) to the current device. A texture with
    // neither is left without a handle, for its owner to make again.
    bool reload();
    // Reloads every live texture (the drawing context was made anew); failures are logged once
    // by the texture's file name.
    static void reloadAll();
    // Forgets the device handle without destroying it (the device is gone).
    void dropDeviceHandle() { id_ = 0; }

protected:
    Texture();

private:
    bool upload(const Image& image);
    bool readSource(std::vector<std::uint8_t>& bytes, std::string& error) const;
    bool decodeSource(Image& image, std::string& error) const;
    // The end of the wait: uploads the decoded pixels, or logs why there are none.
    void settle(bool decoded, const Image& image, const std::string& error);

    TextureId id_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string sourceName_;
    Image kept_;
    const std::uint8_t* live_ = nullptr;  // the owner's pixels, for a texture that follows them
    bool pending_ = false;                // the file's pixels are not decoded yet
};

}  // namespace engine
