// Opening links: always logged and traced, handed to the system browser only when allowed.
#include "engine/LinkOpener.h"

#include <cctype>

#include "engine/Backends.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
#include "platform/ParentalGate.h"

namespace engine {
namespace {

// Links stay closed until setOpenLinks(true); an empty gate means askParentalGate() is used.
struct LinkSettings {
    bool openLinks = false;
    Platform::ParentalGate gate;
};

LinkSettings& settings() {
    // Built at first use, so it is ready even for calls made during static initialisation.
    static LinkSettings linkSettings;
    return linkSettings;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void Platform::setOpenLinks(bool enabled) { settings().openLinks = enabled; }

bool Platform::opensLinks() { return settings().openLinks; }

void Platform::setParentalGate(ParentalGate gate) { settings().gate = std::move(gate); }

bool Platform::isWebLink(std::string_view url) {
    for (char c : url) {
        // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as
        // control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    std::string_view rest;
    if (startsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else if (startsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else {
        return false;
    }
    return !rest.empty();
}

void Platform::openURL(const std::string& url) {
    // Both lines escape control characters, so a link can never start a line of its own.
    log("open link: %s", url.c_str());
    Trace::write("link", "%s", url.c_str());
    LinkSettings& link = settings();
    if (!link.openLinks) return;
    if (!isWebLink(url)) {
        log("link not opened: only http and https links leave the game");
        return;
    }
    // Asked only after the switch and the link check, so a link refused by either never brings up
    // the gate. A gate set through setParentalGate() replaces the default one.
    bool passed = link.gate ? link.gate() : askParentalGate();
    if (!passed) {
        log("link not opened: the parental gate was not passed");
        return;
    }
    if (LinkOpener* opener = backends().links)
        opener->open(url);
    else
        log("link not opened: nothing here opens links");
}

}  // namespace engine
