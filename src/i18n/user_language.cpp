#include "i18n/user_language.h"

#include "i18n/languages_folder.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace i18n {

namespace {

std::filesystem::path PathFromQString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace

LocaleCodes LocaleCodesFromQLocale(const QLocale& locale)
{
    std::string name = QLocale::languageToCode(locale.language()).toStdString();
    // Regions such as Latin America ("419") name no country file; the language file still applies.
    const std::string territory = QLocale::territoryToCode(locale.territory()).toStdString();
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (territory.size() == 2 && std::all_of(territory.begin(), territory.end(), isLetter))
        name += '_' + territory;
    return LocaleCodesFromPosixName(name);
}

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)

// These systems keep the user's language in their own settings, not in the environment.
LocaleCodes ReadLocaleCodes() { return LocaleCodesFromQLocale(QLocale::system()); }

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

std::vector<std::string> TranslationPatternsForThisProcess()
{
    return ChooseTranslationPatterns(PathFromQString(QCoreApplication::applicationDirPath()));
}

} // namespace i18n
