// The device language from --lang or the locale environment.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/Platform.h"

namespace engine {
namespace {

// A function-local static is built on first use, so the override works even during static
// initialisation elsewhere.
std::string& languageOverride() {
    static std::string code;
    return code;
}

// Only the language part: "pt_BR.UTF-8@euro" → "pt".
std::string baseLanguage(std::string_view code) {
    // Without a separator the search gives npos, and substr then takes the whole code.
    std::size_t end = code.find_first_of("_-.@");
    std::string base(code.substr(0, end));
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return base;
}

// Searched in both directions, by code and by language, so each code and each language should
// appear once. The array size has to grow with the table.
constexpr std::array<std::pair<std::string_view, Language>, 13> kLanguages{{
    {"en", Language::English},
    {"zh", Language::Chinese},
    {"fr", Language::French},
    {"it", Language::Italian},
    {"de", Language::German},
    {"es", Language::Spanish},
    {"ru", Language::Russian},
    {"ko", Language::Korean},
    {"ja", Language::Japanese},
    {"hu", Language::Hungarian},
    {"pt", Language::Portuguese},
    {"ar", Language::Arabic},
    {"nl", Language::Dutch},
}};

}  // namespace

void Platform::setLanguageOverride(std::string code) { languageOverride() = std::move(code); }

// The override wins, then the first variable that is set and not empty. The value comes back
// uncut, for example "pt_BR.UTF-8".
std::string Platform::languageCode() {
    if (!languageOverride().empty()) return languageOverride();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && value[0]) return value;
    }
    return "";
}

Language Platform::currentLanguage() { return languageFromCode(languageCode()); }

Language Platform::languageFromCode(std::string_view code) {
    std::string base = baseLanguage(code);
    // "C.UTF-8" is cut to "c" and counts as English, as does no locale at all; "sv_SE" is in no
    // row and ends as Other.
    if (base.empty() || base == "c" || base == "posix") return Language::English;
    for (const auto& [name, language] : kLanguages) {
        if (base == name) return language;
    }
    return Language::Other;
}

// Language::Other has no row and gives an empty view. The views point at string literals, so they
// stay valid.
std::string_view Platform::codeOf(Language language) {
    for (const auto& [name, known] : kLanguages) {
        if (known == language) return name;
    }
    return {};
}

}  // namespace engine
