#include "records/Language.h"

#include <cctype>
#include <cstdlib>
#include <iterator>

namespace {
constexpr std::string_view kCodes[] = {"en", "es", "pt", "cz", "jp", "fr", "german", "russian"};
static_assert(std::size(kCodes) == kLanguageCount);

// Loaded in this order into one table; a key already present is kept.
constexpr std::string_view kResourcePrefixes[] = {"localizedUI_", "localizedItemName_", "localizedPerks_"};

// ISO 639-1 language of a locale -> language index. Czech is "cs" (the resource code "cz"
// is the country); Chinese and every other language fall back to English.
struct LocaleLanguage { std::string_view iso; int language; };
constexpr LocaleLanguage kLocaleLanguages[] = {
    {"es", 1}, {"pt", 2}, {"cs", 3}, {"ja", 4}, {"fr", 5}, {"de", 6}, {"ru", 7},
};
}

std::string_view LanguageCode(int language)
{
    if (language < 0 || language >= kLanguageCount) return kCodes[0];
    return kCodes[language];
}

std::array<std::string, 3> LocalizationResourceNames(int language)
{
    const std::string code(LanguageCode(language));
    std::array<std::string, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = std::string(kResourcePrefixes[i]) + code;
    return names;
}

int LanguageFromSystemLocale(std::string_view locale)
{
    // "de_DE.UTF-8@euro" -> "de": the language part ends at the territory, codeset or
    // modifier separator (SDL writes "de-DE" style, POSIX "de_DE").
    std::string iso;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        iso += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const LocaleLanguage& entry : kLocaleLanguages)
        if (iso == entry.iso) return entry.language;
    return 0;
}

std::string SystemLocaleFromEnvironment(const std::function<const char*(const char*)>& getEnv)
{
    // POSIX precedence for the messages category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv ? getEnv(name) : nullptr;
        if (value && *value) return value;
    }
    return {};
}

std::string SystemLocaleFromEnvironment()
{
    return SystemLocaleFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}
