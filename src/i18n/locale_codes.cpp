#include "i18n/translation.h"

#include "i18n/po_reader.h"

#include <QLocale>

#include <cstdlib>

namespace i18n {

namespace {

bool IsAsciiLetters(std::string_view s)
{
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return !s.empty();
}

std::string UpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

} // namespace

LocaleCodes LocaleCodesFromPosixName(std::string_view name)
{
    // language[_TERRITORY][.codeset][@modifier]; only the first two parts name our files, and
    // they are held to letters so that a locale variable cannot bend the file's path.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    if (!IsAsciiLetters(language) || language.size() > 3 || language.size() < 2)
        return {};

    LocaleCodes codes;
    codes.language = LowerAscii(language);
    if (underscore != std::string_view::npos) {
        const std::string_view territory = name.substr(underscore + 1);
        if (territory.size() != 2 || !IsAsciiLetters(territory))
            return {};
        codes.languageCountry = codes.language + '_' + UpperAscii(territory);
    }
    return codes;
}

LocaleCodes LocaleCodesFromQLocale(const QLocale& locale)
{
    std::string name = QLocale::languageToCode(locale.language()).toStdString();
    // Regions such as Latin America ("419") name no country file; the language file still applies.
    const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
    if (territory.size() == 2 && IsAsciiLetters(territory))
        name += '_' + territory;
    return LocaleCodesFromPosixName(name);
}

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)

// These systems keep the user's language in their own settings, not in the environment.
LocaleCodes ReadLocaleCodes()
{
    return LocaleCodesFromQLocale(QLocale::system());
}

#else

// The variables gettext consults for the messages category, in its order.
LocaleCodes ReadLocaleCodes()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return LocaleCodesFromPosixName(value);
    }
    return {};
}

#endif

} // namespace i18n
