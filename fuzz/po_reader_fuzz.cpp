// Feeds arbitrary bytes to the PO reader, which must never throw or crash on bad content and
// must keep only what it documents: lower-case identifiers and non-empty translations, and with
// a set of wanted keys exactly the wanted part of the full reading. The bytes also go through the
// bounded file reader as a file: read back whole within the limit, refused above it.
#include "i18n/po_reader.h"
#include "i18n/regular_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool HasUpperAscii(std::string_view text)
{
    for (const char c : text)
        if (c >= 'A' && c <= 'Z')
            return true;
    return false;
}

template <typename Table, typename Keys>
void CheckIsWantedPart(const Table& part, const Table& all, const Keys& wanted)
{
    for (const auto& [key, translation] : part) {
        Check(wanted.contains(key));
        Check(all.at(key) == translation);
    }
    for (const auto& [key, translation] : all)
        Check(!wanted.contains(key) || part.contains(key));
}

std::filesystem::path ScratchFile()
{
#if defined(_WIN32)
    const std::string id = "po";
#else
    const std::string id = std::to_string(::getpid());
#endif
    return std::filesystem::temp_directory_path() / ("po_reader_fuzz-" + id + ".po");
}

// The content as a file, read with a limit taken from the content itself so that both sides of
// the limit are reached.
struct Scratch {
    std::filesystem::path file = ScratchFile();
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
};

void CheckFileReading(std::string_view content)
{
    static const Scratch scratch;
    const std::filesystem::path& file = scratch.file;
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }
    const std::size_t limit = content.empty() ? 0 : static_cast<unsigned char>(content.front()) * 4;
    const i18n::FileContent read = i18n::ReadRegularFile(file, limit);
    if (content.size() <= limit) {
        Check(read.failure.empty());
        Check(read.bytes == content);
    } else {
        Check(read.failure == "larger than " + std::to_string(limit) + " bytes");
        Check(read.bytes.empty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    // An exception escaping here is reported by libFuzzer as a crash.
    const i18n::PoTables tables = i18n::ReadPo(content);

    for (const auto& [identifier, translation] : tables.byIdentifier) {
        Check(!identifier.empty());
        Check(!HasUpperAscii(identifier));
        Check(!translation.empty());
    }
    for (const auto& [source, translation] : tables.bySource)
        Check(!translation.empty());

    // Every other key found is wanted, plus keys the file does not hold.
    i18n::PoKeys wanted{{"declarations.quitstring"}, {"Quitter"}};
    bool take = false;
    for (const auto& entry : tables.byIdentifier) {
        if ((take = !take))
            wanted.identifiers.insert(entry.first);
    }
    for (const auto& entry : tables.bySource) {
        if ((take = !take))
            wanted.sources.insert(entry.first);
    }
    const i18n::PoTables part = i18n::ReadPo(content, wanted);
    CheckIsWantedPart(part.byIdentifier, tables.byIdentifier, wanted.identifiers);
    CheckIsWantedPart(part.bySource, tables.bySource, wanted.sources);

    // Lower-casing keeps the length and is idempotent.
    const std::string lowered = i18n::LowerAscii(content);
    Check(lowered.size() == content.size());
    Check(!HasUpperAscii(lowered));
    Check(i18n::LowerAscii(lowered) == lowered);

    // Writing a file costs ten times the rest: one input in eight goes through it.
    if (!content.empty() && static_cast<unsigned char>(content.back()) % 8 == 0)
        CheckFileReading(content);
    return 0;
}
