#pragma once

#include <string>
#include <string_view>

namespace i18n {

// The two codes that name translation files.
struct LocaleCodes {
    std::string language;        // "fr", or empty
    std::string languageCountry; // "fr_FR", or empty
};

// The codes of a POSIX locale name such as "fr_FR.UTF-8@euro"; empty codes for "C", "POSIX" or
// anything malformed. Only letters and "_" ever come out.
LocaleCodes LocaleCodesFromPosixName(std::string_view name);

} // namespace i18n
