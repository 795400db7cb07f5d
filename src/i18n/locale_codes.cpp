#include "i18n/locale_codes.h"

#include "i18n/po_reader.h"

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

} // namespace i18n
