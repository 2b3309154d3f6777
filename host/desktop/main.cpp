// wendlow: the desktop host. Opens a window, or runs a script headless.
#include <cstdio>

#include "AssetCheck.h"
#include "GameFacts.h"
#include "GameSettings.h"
#include "HeadlessRunner.h"
#include "Options.h"
#include "SettingsFile.h"
#include "WindowHost.h"
#include "engine/DesktopServices.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Trace.h"

namespace {

// An empty text option leaves the engine's or game's own value in place, while the link and
// caption switches are written on each run. The overlay is added on top of the default asset root
// and does not replace it.
void applySettings(const Options& options) {
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(WENDLOW_DEFAULT_ASSETS);
    if (!options.assets.empty()) files.setAssetOverlay(options.assets);
    if (!options.writable.empty()) files.setWritablePath(options.writable);
    if (!options.language.empty()) engine::Platform::setLanguageOverride(options.language);
    engine::Platform::setOpenLinks(options.openLinks);
    if (!options.moreGamesHost.empty()) GameSettings::moreGamesHost = options.moreGamesHost;
    if (!options.adUnit.empty()) GameSettings::adUnit = options.adUnit;
    if (!options.promoHost.empty()) GameSettings::promoHost = options.promoHost;
    GameSettings::captions = options.captions;
}

// Captions are the one choice written to the file. On failure the message is printed here, so main
// only has to turn false into exit code 1.
bool saveSettings(const Options& options) {
    const std::string path = settingsPath();
    if (writeSetting(path, "captions", options.captions ? "1" : "0")) return true;
    std::fprintf(stderr, "wendlow: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Made before anything of the engine, so they outlive it at exit.
    static engine::DesktopServices services;
    services.install();
    engine::setGameFacts(wendlowFacts());
    std::string error;
    const auto options = parseOptions(argc, argv, error);
    // Bad arguments print the reason and the usage to stderr and exit with 2; asking for help is
    // no error, so it prints to stdout and exits with 0.
    if (!options) {
        std::fprintf(stderr, "wendlow: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    applySettings(*options);
    // A successful save does not end the run: the program goes on to the check or the game.
    if (options->saveSettings && !saveSettings(*options)) return 1;
    // The check is handed the default asset folder, not options.assets, and its result becomes the
    // exit code.
    if (options->checkAssets) return runAssetCheck(WENDLOW_DEFAULT_ASSETS, stdout);
    if (options->trace) {
        engine::Trace::enable(stdout);
        engine::addLogSink([](engine::LogLevel, std::string_view line) {
            // A string_view need not end in a zero byte, so the length goes along as the
            // precision, which printf formats take as an int.
            engine::Trace::write("log", "%.*s", int(line.size()), line.data());
        });
    }
    if (options->headless) return runHeadless(*options);
    return runWindow(*options);
}
