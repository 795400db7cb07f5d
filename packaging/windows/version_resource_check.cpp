// Reads a compiled resource file (.res, as windres -O res writes it) and checks that it carries
// the program icon and the version record Explorer shows, with the texts stored as UTF-16.
// Usage: version_resource_check file.res
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads little-endian, so the bytes BD 04 EF FE give 0xFEEF04BD. Indexing is unchecked: the four
// bytes from at must lie inside data.
std::uint32_t Dword(const Bytes& data, std::size_t at)
{
    // The top byte is widened to unsigned first, because shifting it by 24 as an int could reach
    // the sign bit.
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t(data[at + 3]) << 24;
}

std::uint16_t Word(const Bytes& data, std::size_t at)
{
    return std::uint16_t(data[at] | data[at + 1] << 8);
}

// Rounds up to a multiple of four and leaves a multiple as it is: 50 becomes 52, 52 stays 52.
std::size_t Align4(std::size_t at)
{
    return (at + 3) & ~std::size_t(3);
}

// Puts the low byte of each unit first, so U+00E9 becomes E9 00. No terminator is added; a caller
// that needs one appends two zero bytes.
Bytes Utf16Le(std::u16string_view text)
{
    Bytes out;
    for (char16_t unit : text) {
        out.push_back(static_cast<unsigned char>(unit & 0xFF));
        out.push_back(static_cast<unsigned char>(unit >> 8));
    }
    return out;
}

struct Resource {
    std::uint16_t type = 0; // ordinal; 0 when the type is a name
    std::uint16_t language = 0;
    Bytes data;
};

// The .res layout: a sequence of DWORD-aligned entries, each a header (sizes, type, name,
// language...) followed by its data. The first entry is an empty marker.
std::vector<Resource> ReadResources(const Bytes& file)
{
    std::vector<Resource> resources;
    std::size_t at = 0;
    // Both size fields must be present to start an entry; fewer than eight leftover bytes end the
    // loop quietly.
    while (at + 8 <= file.size()) {
        const std::uint32_t dataSize = Dword(file, at);
        const std::uint32_t headerSize = Dword(file, at + 4);
        // The header size counts its own two size fields, so less than 8 is malformed. The minimum
        // also guarantees that at advances on each pass.
        if (headerSize < 8 || at + headerSize + dataSize > file.size())
            throw std::runtime_error("truncated resource entry");
        std::size_t field = at + 8;
        Resource resource;
        // Moves field past one type or name. The word 0xFFFF announces an ordinal, four bytes in
        // all; anything else is UTF-16 text ending in a zero word. For a text the ordinal is left
        // alone, which keeps type at 0.
        auto skipNameOrOrdinal = [&](std::uint16_t* ordinal) {
            if (Word(file, field) == 0xFFFF) {
                if (ordinal)
                    *ordinal = Word(file, field + 2);
                field += 4;
            } else {
                while (Word(file, field) != 0)
                    field += 2;
                field += 2;
            }
        };
        skipNameOrOrdinal(&resource.type);
        skipNameOrOrdinal(nullptr);
        // A name can end off a DWORD boundary. In an entry at 32 with an ordinal type and the name
        // "AB", field goes 40, 44, 50, and the fixed fields start at 52.
        field = Align4(field);
        resource.language = Word(file, field + 6); // after DataVersion and MemoryFlags
        resource.data.assign(file.begin() + at + headerSize, file.begin() + at + headerSize + dataSize);
        // This drops the empty marker, along with any other entry without data.
        if (dataSize != 0)
            resources.push_back(std::move(resource));
        // Padding missing after the last entry does no harm: at then lands past the end and the
        // loop stops.
        at = Align4(at + headerSize + dataSize);
    }
    return resources;
}

// A block of the version record is found by its NUL-terminated key.
bool HasKey(const Bytes& record, std::u16string_view key)
{
    // The terminator is part of the search, so a longer key that merely begins with this text does
    // not match.
    Bytes wanted = Utf16Le(key);
    wanted.insert(wanted.end(), {0, 0});
    return std::search(record.begin(), record.end(), wanted.begin(), wanted.end()) != record.end();
}

// A String entry of the version record: its key, NUL-terminated, padding, then its value.
bool HasString(const Bytes& record, std::u16string_view key, std::u16string_view value)
{
    Bytes wanted = Utf16Le(key);
    wanted.insert(wanted.end(), {0, 0});
    const Bytes valueBytes = Utf16Le(value);
    // Every occurrence of the key is tried, since the same text may also stand elsewhere in the
    // record with something else after it.
    for (auto found = std::search(record.begin(), record.end(), wanted.begin(), wanted.end());
         found != record.end();
         found = std::search(found + 1, record.end(), wanted.begin(), wanted.end())) {
        auto at = found + static_cast<std::ptrdiff_t>(wanted.size());
        // Skips the padding one zero word at a time, so its exact length need not be known.
        while (at + 1 < record.end() && at[0] == 0 && at[1] == 0)
            at += 2;
        if (record.end() - at >= static_cast<std::ptrdiff_t>(valueBytes.size() + 2) &&
            std::equal(valueBytes.begin(), valueBytes.end(), at) &&
            at[static_cast<std::ptrdiff_t>(valueBytes.size())] == 0 &&
            at[static_cast<std::ptrdiff_t>(valueBytes.size()) + 1] == 0)
            return true;
    }
    return false;
}

} // namespace

// Exits with 2 for wrong usage or an unreadable file, 1 for a malformed file or a failed check,
// and 0 when all checks hold.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: version_resource_check file.res\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that could not be opened yields no bytes either, so both cases end here.
    if (file.empty()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }

    std::vector<Resource> resources;
    try {
        resources = ReadResources(file);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "%s: %s\n", argv[1], problem.what());
        return 1;
    }

    constexpr std::uint16_t kIcon = 3, kGroupIcon = 14, kVersion = 16, kFrenchFrance = 0x040C;
    int failures = 0;
    // Counts failures instead of stopping, so that one run reports as many problems as it can.
    auto expect = [&](bool ok, const char* what) {
        if (!ok) {
            std::fprintf(stderr, "FAILED: %s\n", what);
            ++failures;
        }
    };

    int icons = 0, groups = 0;
    // Points into resources, which must not change while this is in use. If there are several
    // version records, the last one is checked.
    const Resource* version = nullptr;
    for (const Resource& resource : resources) {
        icons += resource.type == kIcon;
        groups += resource.type == kGroupIcon;
        if (resource.type == kVersion)
            version = &resource;
    }
    // One group listing every size of the .ico.
    expect(groups == 1, "exactly one icon group");
    expect(icons >= 6, "the icon group holds the sizes 16 to 256");
    expect(version != nullptr, "a version record");
    // The remaining checks all read the record, so they cannot run without it.
    if (!version)
        return 1;
    expect(version->language == kFrenchFrance, "version record in French (France), 0x040C");

    // The fixed part: signature 0xFEEF04BD, then structure version, then file and product versions.
    const Bytes signature{0xBD, 0x04, 0xEF, 0xFE};
    const auto fixed = std::search(version->data.begin(), version->data.end(), signature.begin(), signature.end());
    // The checks below read up to the DWORD at offset 20, which ends at byte 24.
    expect(fixed != version->data.end() && version->data.end() - fixed >= 24, "fixed file information");
    if (fixed != version->data.end() && version->data.end() - fixed >= 24) {
        const std::size_t at = static_cast<std::size_t>(fixed - version->data.begin());
        // Each DWORD packs two version numbers, the first in its high half: 0x00010000 is 1,0, and
        // two of them make 1,0,1,0.
        expect(Dword(version->data, at + 8) == 0x00010000 && Dword(version->data, at + 12) == 0x00010000,
               "FILEVERSION 1,0,1,0");
        expect(Dword(version->data, at + 16) == 0x00010000 && Dword(version->data, at + 20) == 0x00010000,
               "PRODUCTVERSION 1,0,1,0");
    }

    // The key joins the language 040C and the code page 04B0, which is 1200 in decimal.
    expect(HasKey(version->data, u"040C04B0"), "string table for French (France), Unicode");
    expect(HasString(version->data, u"FileVersion", u"1.0.1.0"), "FileVersion \"1.0.1.0\"");
    expect(HasString(version->data, u"ProductName", u"Corvane.vx"), "ProductName \"Corvane.vx\"");
    // The accented letter must be stored as E9 00. Had its UTF-8 bytes been taken for two
    // characters, the record would hold C3 00 A9 00 and this would fail.
    expect(HasString(version->data, u"FileDescription", u"Calculatrice pour le mod\u00E9lisme ferroviaire."),
           "FileDescription with its accented letter decoded from UTF-8");
    expect(HasString(version->data, u"OriginalFilename", u"corvane-vx.exe"), "OriginalFilename");

    if (failures == 0)
        std::printf("%s: icon group with %d images, version 1.0.1.0, French strings in UTF-16\n", argv[1], icons);
    return failures == 0 ? 0 : 1;
}
