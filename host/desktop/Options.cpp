/*
 * Turns the command line into an Options in one pass from left to right, then checks the
 * combinations that can be judged only once everything is read. Flags set a bool, while the other
 * options take the next argument through the `value` lambda, which also moves the loop index past
 * it. When an option is repeated, the last value wins. The first fault ends parsing with a message
 * in `error` and no Options, and `--help` is merely recorded, so a fault elsewhere on the line
 * still takes precedence.
 */
#include "Options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/ScreenShape.h"

namespace {

// Splits at the first lower-case 'x' and needs digits alone on both sides, so "640x", "x960" and
// "640x960x2" all fail. `width` may already be changed when the height turns out bad, so the
// results count only on true.
bool parseSize(std::string_view text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto number = [](std::string_view digits, int& out) {
        // Five digits give at most 99999, so the sum below cannot overflow an int.
        if (digits.empty() || digits.size() > 5) return false;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            // Shifts the digits so far one place and adds the next: "640" goes 6, 64, 640.
            value = value * 10 + (c - '0');
        }
        out = value;
        return true;
    };
    return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

}  // namespace

// Returns a string literal, which lives as long as the program and must not be freed. The defaults
// and limits in it are plain text: changing one in the code, such as the 640x960 in Options, means
// changing it here too.
const char* usageText() {
    return "usage: wendlow [options]\n"
           "  --size WxH          window or frame size in pixels (default 640x960; 16 to 8192 a\n"
           "                      side, the long side at most 4 times the short one)\n"
           "  --fullscreen        open the window full screen\n"
           "  --renderer NAME     how the window draws: sdl (default) or gles2 (OpenGL ES 2)\n"
           "  --headless          run without a display (needs --script)\n"
           "  --script FILE       headless: the script to run\n"
           "  --trace             headless: write the event trace to standard output\n"
           "  --assets DIR        files in DIR override the built-in asset pack\n"
           "  --writable DIR      where the game writes files (default ~/.local/share/wendlow)\n"
           "  --check-assets      load every file of the asset pack and report broken ones\n"
           "  --lang CODE         the device language (default from LC_ALL, LC_MESSAGES, LANG)\n"
           "  --open-links        open web links in the browser (after a grown-up question)\n"
           "  --more-games-host URL  scheme://host[:port] of the more-games page\n"
           "                      (default https://www.brackvale.com)\n"
           "  --ad-unit ID        the selection screen's advertising unit (default "
           "wendlow-selection-banner)\n"
           "  --promo-host URL    scheme://host[:port] of the promotion service\n"
           "                      (default https://games.brackvale.com; headless runs without\n"
           "                      it make no network request)\n"
           "  --captions          show the words of every voice line while it plays\n"
           "  --save-settings     keep --captions (on or off) in settings.ini for later runs\n"
           "  --stats             print frames and frame work once a second (standard error)\n"
           "  --audio-out FILE    headless: write the mix to FILE (WAV, 1/60 s of samples a "
           "frame)\n"
           "  --help              this text\n";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Fails only when the line ends after the option. The next argument is taken as it stands,
        // even if it begins with dashes: in "--script --trace" the script's name is "--trace".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = "option " + std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless")
            options.headless = true;
        else if (arg == "--trace")
            options.trace = true;
        else if (arg == "--fullscreen")
            options.fullscreen = true;
        else if (arg == "--check-assets")
            options.checkAssets = true;
        else if (arg == "--open-links")
            options.openLinks = true;
        else if (arg == "--captions")
            options.captions = true;
        else if (arg == "--save-settings")
            options.saveSettings = true;
        else if (arg == "--stats")
            options.stats = true;
        else if (arg == "--help" || arg == "-h")
            options.help = true;
        else if (arg == "--script") {
            if (!value(options.script)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assets)) return std::nullopt;
        } else if (arg == "--writable") {
            if (!value(options.writable)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(options.language)) return std::nullopt;
        } else if (arg == "--more-games-host") {
            if (!value(options.moreGamesHost)) return std::nullopt;
        } else if (arg == "--ad-unit") {
            if (!value(options.adUnit)) return std::nullopt;
        } else if (arg == "--promo-host") {
            if (!value(options.promoHost)) return std::nullopt;
        } else if (arg == "--renderer") {
            if (!value(options.renderer)) return std::nullopt;
            // Checked here so that an Options handed back holds one of these two names and no
            // other.
            if (options.renderer != "sdl" && options.renderer != "gles2") {
                error =
                    "option --renderer: expected sdl or gles2, got \"" + options.renderer + "\"";
                return std::nullopt;
            }
        } else if (arg == "--audio-out") {
            if (!value(options.audioOut)) return std::nullopt;
        } else if (arg == "--size") {
            // Read into `text` first, since the size has to be split into two numbers and the
            // message quotes what was typed.
            if (!value(text)) return std::nullopt;
            if (!parseSize(text, options.width, options.height)) {
                error = "option --size: expected WxH, got \"" + text + "\"";
                return std::nullopt;
            }
            // parseSize checks only the form, so "0x0" gets this far; whether the sides are usable
            // is for ScreenShape to decide, and its reason goes into the message.
            if (std::string reason;
                !engine::ScreenShape::accepts(options.width, options.height, reason)) {
                error = "option --size: " + reason;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of options does not matter: "--script FILE
    // --headless" is as good as the reverse. Checking assets needs no script. An empty script name
    // counts as none given.
    if (options.headless && options.script.empty() && !options.checkAssets) {
        error = "option --headless needs --script FILE";
        return std::nullopt;
    }
    // `--audio-out` may likewise stand before or after `--headless`; an empty file name counts as
    // the option not being given.
    if (!options.audioOut.empty() && !options.headless) {
        error = "option --audio-out needs --headless";
        return std::nullopt;
    }
    return options;
}
