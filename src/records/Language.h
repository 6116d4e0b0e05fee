#pragma once
// The game's eight text languages: index (stored under "language" in the settings file),
// resource code, the three text resources of a language, and the choice of a language from
// the system locale on the first start.

#include <array>
#include <functional>
#include <string>
#include <string_view>

// 0 English, 1 Spanish, 2 Portuguese, 3 Czech, 4 Japanese, 5 French, 6 German, 7 Russian.
constexpr int kLanguageCount = 8;

// The resource code of a language: "en", "es", "pt", "cz", "jp", "fr", "german",
// "russian"; "en" for an index outside 0-7.
std::string_view LanguageCode(int language);
// The text resources of a language in load order: "localizedUI_", "localizedItemName_",
// "localizedPerks_", each followed by the code.
std::array<std::string, 3> LocalizationResourceNames(int language);

// The language index of a system locale such as "de_DE.UTF-8", "pt-BR", "cs" or "C": by
// its language part (case-insensitive), es 1, pt 2, cs 3, ja 4, fr 5, de 6, ru 7; any other
// language, an empty string or "C"/"POSIX" give 0 (English).
int LanguageFromSystemLocale(std::string_view locale);

// The locale messages are shown in: the first non-empty of LC_ALL, LC_MESSAGES and LANG as
// `getEnv` reports them; "" when none is set.
std::string SystemLocaleFromEnvironment(const std::function<const char*(const char*)>& getEnv);
// The same from this process's environment.
std::string SystemLocaleFromEnvironment();
