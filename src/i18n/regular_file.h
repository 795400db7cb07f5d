#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace i18n {

// A translation file is a few KiB; anything near this size is not one.
inline constexpr std::size_t kMaxTranslationFileSize = 4 * 1024 * 1024;

struct FileContent {
    std::string bytes;
    std::string failure; // why the file could not be read; empty when it was
};

// The whole content of a regular file of at most limit bytes. The file is opened without
// blocking, so a FIFO or a device in its place fails at once instead of holding the caller, and
// no more than limit + 1 bytes are ever read, whatever the file grows to meanwhile.
FileContent ReadRegularFile(const std::filesystem::path& file, std::size_t limit);

} // namespace i18n
