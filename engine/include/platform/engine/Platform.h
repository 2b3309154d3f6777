#pragma once
// What the host decides for the game: opening links and the device language. The link opener
// itself is the host's (see Backends.h).
//
// Links are logged and traced always; they leave the game only when the host enables it, only
// for http and https, and only after a grown-up has passed the parental gate. Store and
// advertising links (market://, …) are only logged on desktop.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Dutch,
    // A language we have no name for; the game shows it in English.
    Other,
};

class Platform {
public:
    // --- links ---
    static void openURL(const std::string& url);
    // The desktop's --open-links.
    static void setOpenLinks(bool enabled);
    static bool opensLinks();
    // True when a grown-up answered right. The default asks a sum in a native message box.
    using ParentalGate = std::function<bool()>;
    // An empty function restores the default.
    static void setParentalGate(ParentalGate gate);
    // http:// or https:// (any case), with no control characters or spaces.
    static bool isWebLink(std::string_view url);

    // --- language ---
    // The desktop's --lang CODE; an empty code returns to the environment.
    static void setLanguageOverride(std::string code);
    // The override, else the first set of LC_ALL, LC_MESSAGES, LANG; "" when none is.
    static std::string languageCode();
    static Language currentLanguage();
    // "fr", "fr_FR.UTF-8", "pt-BR" … → the language; "", "C" and "POSIX" are English.
    static Language languageFromCode(std::string_view code);
    // The two-letter code of a language ("fr"); "" for Other.
    static std::string_view codeOf(Language language);
};

}  // namespace engine
