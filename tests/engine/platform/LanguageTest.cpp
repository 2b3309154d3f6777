/*
 * Checks how the platform layer picks a language from an override or the locale variables, and how
 * it reads a single locale code. In the first test a guard object saves the variables, the row
 * sets its own, and the guard's destructor puts everything back. The second test touches no
 * environment, as it passes the codes in directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/Platform.h"

using namespace engine;

namespace {

// Sets or clears the locale variables for one case and puts them back afterwards.
class LocaleEnvironment {
public:
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // nullopt records a variable that was not set, which must be told apart from one set
            // to an empty string.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~LocaleEnvironment() {
        // saved_ and kNames run in step, so the constructor has to store exactly one entry for
        // each name, in the same order.
        for (std::size_t i = 0; i < std::size(kNames); ++i) set(kNames[i], saved_[i]);
        Platform::setLanguageOverride("");
    }
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value) {
            // The last argument lets setenv replace a value that is already there.
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST(Language, OverrideWinsThenLcAllThenLcMessagesThenLang) {
    using Var = std::optional<std::string>;
    struct Case {
        const char* override;
        Var lcAll, lcMessages, lang;
        Language expected;
    };
    // The first variable that is not empty decides alone: with LC_ALL at C the answer is English,
    // and the de_DE in LANG is not considered.
    const Case cases[] = {
        {"", std::nullopt, std::nullopt, std::nullopt, Language::English},
        {"", std::nullopt, std::nullopt, "fr_FR.UTF-8", Language::French},
        {"", std::nullopt, "es_ES.UTF-8", "fr_FR.UTF-8", Language::Spanish},
        {"", "ru_RU.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", Language::Russian},
        {"", "", "", "ja_JP.UTF-8", Language::Japanese},  // empty counts as unset
        {"ar", "ru_RU.UTF-8", std::nullopt, "fr_FR", Language::Arabic},
        {"", "C", std::nullopt, "de_DE", Language::English},
    };
    for (const Case& c : cases) {
        // Created anew for each row, so that no row sees the variables or the override of the one
        // before.
        LocaleEnvironment environment;
        LocaleEnvironment::set("LC_ALL", c.lcAll);
        LocaleEnvironment::set("LC_MESSAGES", c.lcMessages);
        LocaleEnvironment::set("LANG", c.lang);
        Platform::setLanguageOverride(c.override);
        EXPECT_EQ(Platform::currentLanguage(), c.expected)
            << "override=" << c.override << " code=" << Platform::languageCode();
    }
}

TEST(Language, CodesInEveryUsualSpellingAreRecognised) {
    // Letter case, region, encoding and modifier do not matter: FR_ca reads as fr and de_DE@euro
    // as de. An unlisted language such as sv gives Other, whereas C, POSIX and an empty code give
    // English.
    const std::pair<const char*, Language> cases[] = {
        {"en_US.UTF-8", Language::English},  {"fr", Language::French},
        {"FR_ca", Language::French},         {"es-419", Language::Spanish},
        {"ru_RU.KOI8-R", Language::Russian}, {"ja", Language::Japanese},
        {"ar_EG.UTF-8", Language::Arabic},   {"de_DE@euro", Language::German},
        {"zh_CN", Language::Chinese},        {"it", Language::Italian},
        {"ko_KR", Language::Korean},         {"hu_HU", Language::Hungarian},
        {"pt-BR", Language::Portuguese},     {"nl_NL", Language::Dutch},
        {"sv_SE.UTF-8", Language::Other},    {"POSIX", Language::English},
        {"C.UTF-8", Language::English},      {"", Language::English},
    };
    for (const auto& [code, expected] : cases) {
        EXPECT_EQ(Platform::languageFromCode(code), expected) << code;
    }
}

}  // namespace
