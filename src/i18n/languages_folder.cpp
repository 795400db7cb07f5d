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

std::string ChooseTranslationPattern(const std::filesystem::path& startFolder,
                                     const std::filesystem::path& programFolder)
{
    const std::string_view pattern = kTranslationPattern;
    const std::filesystem::path relativeFolder =
        std::filesystem::path(pattern.substr(0, pattern.rfind('/'))); // "Languages"
    if (IsFolder(startFolder / relativeFolder) || programFolder.empty())
        return std::string(pattern);

    const std::filesystem::path installed =
        (programFolder / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    if (!IsFolder(installed))
        return std::string(pattern);
    const std::u8string folder = installed.generic_u8string();
    return std::string(folder.begin(), folder.end()) + std::string(pattern.substr(pattern.rfind('/')));
}

} // namespace i18n
