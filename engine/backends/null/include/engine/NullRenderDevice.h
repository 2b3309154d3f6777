#pragma once
// A render device that accepts everything and draws nothing: for measuring the engine's own
// cost without a rasteriser, and for hosts with no picture at all.
#include "engine/RenderDevice.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    TextureId createTexture(int, int, const std::uint8_t*) override { return next_++; }
    TextureId createTarget(int, int) override { return next_++; }
    void updateTexture(TextureId, const PixelRect&, const std::uint8_t*, int) override {
        contentChanged();
    }
    void destroyTexture(TextureId) override {}
    void textureSize(TextureId, int& width, int& height) const override { width = height = 0; }
    void setTarget(TextureId target) override { target_ = target; }
    TextureId target() const override { return target_; }
    void targetSize(int& width, int& height) const override { width = height = 0; }
    void clear(Color4B) override {}
    void drawTriangles(TextureId, BlendMode, const Vertex*, int vertexCount, const int*,
                       int) override {
        vertices_ += vertexCount;
    }
    bool readPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    void present() override {}
    void setClip(const PixelRect*) override {}
    void copyToScreen(TextureId) override {}
    long long verticesSubmitted() const { return vertices_; }

private:
    TextureId next_ = 1;
    TextureId target_ = 0;
    long long vertices_ = 0;
};

}  // namespace engine
