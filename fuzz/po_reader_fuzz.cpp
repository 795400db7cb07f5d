// Feeds arbitrary bytes to the PO reader, which must never throw or crash on bad content and
// must keep only what it documents: lower-case identifiers and non-empty translations, and with
// a set of wanted keys exactly the wanted part of the full reading. The bytes also go through the
// bounded file reader as a file: read back whole within the limit, refused above it. Untranslated
// twins of its msgids are appended to reach the borrowing of translations.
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

// A PO string literal that reads back as text.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out + "\"";
}

// Untranslated twins of the file's translated msgids, appended under new identifiers: each
// borrows a translation, and nothing read before changes.
void CheckTwins(std::string_view content, const i18n::PoTables& tables)
{
    std::string twinned(content);
    int twins = 0;
    for (const auto& entry : tables.bySource) {
        if (twins == 8)
            break;
        for (int copy = 0; copy < 2; ++copy)
            twinned += "\n#: fuzz.twin" + std::to_string(twins++) + "\nmsgid " + Quoted(entry.first) +
                       "\nmsgstr \"\"\n";
    }
    const i18n::PoTables read = i18n::ReadPo(twinned);
    for (int twin = 0; twin < twins; ++twin) {
        const auto found = read.byIdentifier.find("fuzz.twin" + std::to_string(twin));
        Check(found != read.byIdentifier.end() && !found->second.empty());
    }
    for (const auto& [identifier, translation] : tables.byIdentifier)
        Check(read.byIdentifier.at(identifier) == translation);
    Check(read.bySource == tables.bySource);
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

    CheckTwins(content, tables);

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
