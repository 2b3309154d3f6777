#pragma once
// The whole game headless in this process, as `wendlow --headless` plays it: the built asset
// pack, English, the promotion service on a closed local port, shots and saved pictures in a
// folder of its own. Drawing off puts a device that draws nothing in the display's place; a
// window (SDL's renderer, or GL ES 2 on a context of its own; under SDL's dummy video driver the
// software renderer, as the window's fallback) takes the headless frame's place when asked for.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "GameSettings.h"
#include "GameStart.h"
#include "Globals.h"
#include "HeadlessRunner.h"
#include "Script.h"
#include "engine/FileUtils.h"
#include "engine/Graphics.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/SdlDisplay.h"

// One of the playthrough scripts of tests/scripts.
inline std::vector<ScriptCommand> playthroughScript(const std::string& name) {
    std::vector<ScriptCommand> commands;
    std::string error;
    loadScript(std::string(WENDLOW_SCRIPTS_DIR) + "/" + name + ".script", commands, error);
    return commands;
}

class HeadlessGame {
public:
    enum class Window { None, Sdl, Gles };
    HeadlessGame(bool drawing, int width = 640, int height = 960, Window window = Window::None) {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::setLogToStderr(false);
        engine::FileUtils::instance().setAssetRoot(benchAssetPack());
        const auto folder = std::filesystem::temp_directory_path() / "wendlow-bench-game";
        std::filesystem::create_directories(folder);
        engine::FileUtils::instance().setWritablePath(folder.string());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder);  // where the shots go
        engine::Platform::setLanguageOverride("en");
        GameSettings::promoHost = "http://127.0.0.1:1";
        // As a fresh process has them (other benchmarks turn the sound off).
        mainbgsound = tempsound = 1;
        selected_character = 1;
        share_btn_enable = 0;
        std::string error;
        display_ = window == Window::Sdl    ? engine::openSdlWindow(width, height, false, error)
                   : window == Window::Gles ? engine::openSdlGlesWindow(width, height, false, error)
                                            : engine::openSdlHeadless(width, height, error);
        engine::Director& director = engine::Director::instance();
        engine::Graphics::instance().setRenderDevice(
            drawing ? &display_->device() : static_cast<engine::RenderDevice*>(&null_));
        director.setRasterizeEveryFrame(false);
    }
    ~HeadlessGame() {
        engine::Director::instance().setRasterizeEveryFrame(true);
        engine::Graphics::instance().setRenderDevice(nullptr);
        std::filesystem::current_path(previous_);
    }
    engine::Display& display() { return *display_; }

    void start() { startGame(display_->pixelSize()); }
    void play(const std::vector<ScriptCommand>& commands) {
        std::FILE* dumps = std::fopen("/dev/null", "w");
        runScript(*display_, commands, dumps);
        std::fclose(dumps);
    }
    void stop() { stopGame(); }

private:
    std::unique_ptr<engine::Display> display_;
    engine::NullRenderDevice null_;
    std::filesystem::path previous_;
};
