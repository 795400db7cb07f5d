#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// Where an install puts the translations, relative to the folder that holds the program.
#if defined(_WIN32)
inline constexpr std::string_view kInstalledLanguagesFolder = "Languages";
#else
inline constexpr std::string_view kInstalledLanguagesFolder = "../share/corvane-vx/Languages";
#endif

// The file-name patterns (UTF-8) to translate with, in the order each file is looked for:
// kTranslationPattern, read relative to the working folder; then, when programFolder is known
// and kInstalledLanguagesFolder exists under it, the same file names there.
std::vector<std::string> ChooseTranslationPatterns(const std::filesystem::path& programFolder);

} // namespace i18n
