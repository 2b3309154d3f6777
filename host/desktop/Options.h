#pragma once
// The command line of `wendlow`.
#include <optional>
#include <string>

struct Options {
    bool headless = false;
    std::string script;
    bool trace = false;
    int width = 640;
    int height = 960;
    bool fullscreen = false;
    // How the window draws: "sdl" (SDL's renderer) or "gles2" (the GL ES 2 device).
    std::string renderer = "sdl";
    std::string assets;
    std::string writable;
    bool checkAssets = false;
    std::string language;
    bool openLinks = false;
    std::string moreGamesHost;
    std::string adUnit;
    std::string promoHost;
    bool captions = false;
    bool saveSettings = false;
    bool stats = false;
    bool help = false;
};

// Parses argv; on a bad option returns nothing and sets `error` to a message naming it.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);
const char* usageText();
