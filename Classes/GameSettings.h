#pragma once
// Addresses of the maker's services and the advertising unit: the host may set them (desktop:
// command-line options); the defaults are documented in the README.
#include <string>

struct GameSettings {
    // Scheme, host and optional port of the more-games page; the path is fixed.
    static std::string moreGamesHost;
    // The advertising unit of the selection screen's link.
    static std::string adUnit;
    // Scheme, host and optional port of the promotion service; the path is fixed.
    static std::string promoHost;
    // Captions of the voice lines (desktop: --captions); settings.ini may switch them on too.
    static bool captions;
};
