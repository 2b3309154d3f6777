#pragma once
// An image uploaded to the render device, remembered by the file it came from so it can be
// uploaded again after the drawing surface is lost.
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RenderDevice.h"

namespace engine {

class Texture : public Object {
public:
    // From pixels; the texture keeps no copy unless `keepPixels` (then it can be reloaded).
    static Texture* createFromImage(const Image& image, std::string sourceName = {},
                                    bool keepPixels = false);
    ~Texture() override;

    TextureId id() const { return id_; }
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

    Texture();

private:
    bool upload(const Image& image);

    TextureId id_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string sourceName_;
    Image kept_;
};

}  // namespace engine
