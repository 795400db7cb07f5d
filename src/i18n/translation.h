#pragma once

#include "i18n/string_group.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

inline constexpr std::string_view kTranslationPattern = "Languages/Corvane_vx.%s.po";

// A translation file exists but could not be read; what() names it.
class TranslationFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads one PO file and re-sets the current text of every string of the group (translation,
// or the built-in text when the file has none). Throws TranslationFileError when the file
// cannot be read, is no regular file (a FIFO, a device) or is larger than 4 MiB; the group is
// then left untouched.
void ApplyTranslationFile(StringGroup& group, const std::filesystem::path& file);

// Applies pattern formatted with the language code, then with the language_country code, each
// when its code is not empty and its file exists. Returns how many files were applied.
int TranslateStringGroup(StringGroup& group, std::string_view pattern, std::string_view languageCountry,
                         std::string_view language);
// The same with several places to look: each file is taken from the first pattern under which
// it exists, so a folder that lacks a file hides nothing.
int TranslateStringGroup(StringGroup& group, const std::vector<std::string>& patterns,
                         std::string_view languageCountry, std::string_view language);

} // namespace i18n
