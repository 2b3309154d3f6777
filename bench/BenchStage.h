#pragma once
// A fresh engine for one benchmark: the software rasteriser of a headless frame, or a device
// that draws nothing (the engine's own share of the work alone), and a small texture to draw.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/NullRenderDevice.h"
#include "engine/SdlDisplay.h"
#include "engine/Texture.h"

// The asset pack the build generates beside the bench folder.
inline std::string benchAssetPack() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets")
        .string();
}

struct BenchStage {
    std::unique_ptr<engine::Display> display;
    engine::NullRenderDevice null;
    engine::Texture* texture = nullptr;

    explicit BenchStage(bool rasterise) {
        std::string error;
        display = engine::openSdlHeadless(320, 480, error);
        engine::Director& director = engine::Director::instance();
        director.reset();
        engine::Graphics::instance().setRenderDevice(
            rasterise ? &display->device() : static_cast<engine::RenderDevice*>(&null));
        engine::Graphics::instance().renderer().setProjection(director.view().pointsToPixels());
        engine::Image image;
        image.width = image.height = 8;
        image.rgba.assign(std::size_t{8} * 8 * 4, 200);
        texture = engine::Texture::createFromImage(image, "bench", true);
        texture->retain();
    }
    ~BenchStage() {
        texture->release();
        engine::Director::instance().reset();
        engine::Graphics::instance().setRenderDevice(nullptr);
    }
};
