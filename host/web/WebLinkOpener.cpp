#include "WebLinkOpener.h"

#include <emscripten.h>

#include <string_view>

// clang-format off
EM_JS(void, web_open_link, (const char* url), {
    Module.wendlowLinks.open(UTF8ToString(url));
});
// clang-format on

namespace engine {

void WebLinkOpener::open(const std::string& url) { web_open_link(url.c_str()); }

// A browser has no store app: a store link opens the store's web page of the same app.
std::string WebLinkOpener::webAddress(const std::string& url) const {
    static constexpr std::string_view kStoreLink = "market://details?id=";
    if (url.compare(0, kStoreLink.size(), kStoreLink) != 0) return url;
    return "https://play.google.com/store/apps/details?id=" + url.substr(kStoreLink.size());
}

}  // namespace engine
