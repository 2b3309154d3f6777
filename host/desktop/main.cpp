// wendlow: the desktop host. Opens a window, or runs a script headless.
#include <cstdio>

#include "HeadlessRunner.h"
#include "Options.h"
#include "WindowHost.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Trace.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "wendlow: %s\n%s", error.c_str(), usageText());
        return 2;
    }
    if (options->help) {
        std::fputs(usageText(), stdout);
        return 0;
    }
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setAssetRoot(WENDLOW_DEFAULT_ASSETS);
    if (!options->assets.empty()) files.setAssetOverlay(options->assets);
    if (!options->writable.empty()) files.setWritablePath(options->writable);
    if (options->trace) {
        engine::Trace::enable(stdout);
        engine::addLogSink([](engine::LogLevel, std::string_view line) {
            engine::Trace::write("log", "%.*s", int(line.size()), line.data());
        });
    }
    if (options->headless) return runHeadless(*options);
    return runWindow(*options);
}
