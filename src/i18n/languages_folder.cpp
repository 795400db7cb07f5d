/*
 * Builds the list of search patterns, checking the disk only for the installed folder.
 */
#include "i18n/languages_folder.h"

#include "i18n/translation.h"

#include <system_error>

namespace i18n {

namespace {

bool IsFolder(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

} // namespace

std::vector<std::string> ChooseTranslationPatterns(const std::filesystem::path& programFolder)
{
    const std::string_view pattern = kTranslationPattern;
    std::vector<std::string> patterns{std::string(pattern)};
    // Joined to an empty path, the installed folder would resolve against the working folder.
    if (programFolder.empty())
        return patterns;
    const std::filesystem::path installed =
        (programFolder / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    if (IsFolder(installed)) {
        const std::u8string folder = installed.generic_u8string();
        // The tail starts at the pattern's last '/', which also separates it from the folder.
        patterns.push_back(std::string(folder.begin(), folder.end()) +
                           std::string(pattern.substr(pattern.rfind('/'))));
    }
    return patterns;
}

} // namespace i18n
