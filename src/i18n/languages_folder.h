#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace i18n {

// Where an install puts the translations, relative to the folder that holds the program.
#if defined(_WIN32)
inline constexpr std::string_view kInstalledLanguagesFolder = "Languages";
#else
inline constexpr std::string_view kInstalledLanguagesFolder = "../share/corvane-vx/Languages";
#endif

// The file-name pattern (UTF-8) to translate with: kTranslationPattern, read relative to the
// start folder, when startFolder holds a Languages folder (even an empty one); otherwise the
// same file names in kInstalledLanguagesFolder under programFolder, when that folder exists;
// otherwise kTranslationPattern again, which then finds nothing.
std::string ChooseTranslationPattern(const std::filesystem::path& startFolder,
                                     const std::filesystem::path& programFolder);

} // namespace i18n
