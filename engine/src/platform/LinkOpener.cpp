// Opening links: always logged and traced, handed to the system browser only when allowed.
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Trace.h"
#include "platform/ParentalGate.h"

extern char** environ;

namespace engine {
namespace {

struct LinkSettings {
    bool openLinks = false;
    Platform::ParentalGate gate;
    Platform::LinkOpener opener;
};

LinkSettings& settings() {
    static LinkSettings linkSettings;
    return linkSettings;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// No shell: the link is one argument, whatever characters it holds. The child is reaped in the
// background so that no zombie is left.
void openWithXdgOpen(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed) {
        log("link: cannot start xdg-open (error %d)", failed);
        return;
    }
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

void Platform::setOpenLinks(bool enabled) { settings().openLinks = enabled; }

bool Platform::opensLinks() { return settings().openLinks; }

void Platform::setParentalGate(ParentalGate gate) { settings().gate = std::move(gate); }

void Platform::setLinkOpener(LinkOpener opener) { settings().opener = std::move(opener); }

bool Platform::isWebLink(std::string_view url) {
    for (char c : url) {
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
    bool passed = link.gate ? link.gate() : askParentalGate();
    if (!passed) {
        log("link not opened: the parental gate was not passed");
        return;
    }
    if (link.opener) {
        link.opener(url);
    } else {
        openWithXdgOpen(url);
    }
}

}  // namespace engine
