/*
 * Finds the translation files for a user's language and puts their texts into a string group.
 * TranslateStringGroup builds a path from each code and pattern and hands the first existing file
 * per code to ApplyTranslationFile, which reads it, has it parsed for the group's own keys and
 * then sets every current text. A file that exists but cannot be read ends the whole run with
 * TranslationFileError, and a file applied before it stays applied.
 */
#include "i18n/translation.h"

#include "i18n/po_reader.h"
#include "i18n/regular_file.h"

#include <system_error>

namespace i18n {

namespace {

std::string DisplayName(const std::filesystem::path& file)
{
    const std::u8string name = file.u8string();
    return std::string(name.begin(), name.end());
}

// The char8_t string makes the path read the bytes as UTF-8 on every platform, whatever the
// system's code page.
std::filesystem::path PathFromUtf8(std::string_view name)
{
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

[[noreturn]] void ThrowUnreadable(const std::filesystem::path& file, const std::string& reason)
{
    std::string message = "Could not read the translation file \"" + DisplayName(file) + "\"";
    if (!reason.empty())
        message += ": " + reason;
    throw TranslationFileError(message);
}

// The whole file, or TranslationFileError: a FIFO, a device or a huge file in its place is
// reported like an unreadable one instead of holding or exhausting the program.
std::string ReadWholeFile(const std::filesystem::path& file)
{
    FileContent content = ReadRegularFile(file, kMaxTranslationFileSize);
    if (!content.failure.empty())
        ThrowUnreadable(file, content.failure);
    // A member is not moved implicitly on return, so without std::move the whole content would be
    // copied.
    return std::move(content.bytes);
}

// Identifiers are lower-cased to match the keys of PoTables; built-in texts must match a msgid
// exactly, case included.
PoKeys KeysOf(const StringGroup& group)
{
    PoKeys keys;
    for (const StringGroup::Entry& entry : group.entries()) {
        keys.identifiers.insert(LowerAscii(entry.identifier));
        keys.sources.insert(entry.defaultText);
    }
    return keys;
}

// Replaces only the first "%s": "Languages/Corvane_vx.%s.po" with "fr" gives
// "Languages/Corvane_vx.fr.po". A pattern without "%s" comes back unchanged.
std::string FormatPattern(std::string_view pattern, std::string_view code)
{
    std::string name(pattern);
    if (const std::size_t at = name.find("%s"); at != std::string::npos)
        name.replace(at, 2, code);
    return name;
}

// The error_code overload does not throw on a file system error; such a path counts as absent and
// is skipped.
bool Exists(const std::filesystem::path& file)
{
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

} // namespace

void ApplyTranslationFile(StringGroup& group, const std::filesystem::path& file)
{
    // Reading and parsing finish before the first setCurrent, which is why a file that throws
    // leaves the group as it was.
    const PoTables tables = ReadPo(ReadWholeFile(file), KeysOf(group));

    for (std::size_t i = 0; i < group.size(); ++i) {
        const StringGroup::Entry& entry = group.entries()[i];
        // The identifier wins over the built-in text. With neither in the file, the built-in text
        // also replaces what an earlier file had set.
        if (auto it = tables.byIdentifier.find(LowerAscii(entry.identifier)); it != tables.byIdentifier.end())
            group.setCurrent(i, it->second);
        else if (auto src = tables.bySource.find(entry.defaultText); src != tables.bySource.end())
            group.setCurrent(i, src->second);
        else
            group.setCurrent(i, entry.defaultText);
    }
}

int TranslateStringGroup(StringGroup& group, std::string_view pattern, std::string_view languageCountry,
                         std::string_view language)
{
    return TranslateStringGroup(group, std::vector<std::string>{std::string(pattern)}, languageCountry,
                                language);
}

int TranslateStringGroup(StringGroup& group, const std::vector<std::string>& patterns,
                         std::string_view languageCountry, std::string_view language)
{
    if (group.name().empty())
        return 0;

    int applied = 0;
    // The country file goes last so that it has the final word on every string.
    for (std::string_view code : {language, languageCountry}) {
        if (code.empty())
            continue;
        for (const std::string& pattern : patterns) {
            if (pattern.empty())
                continue;
            const std::filesystem::path file = PathFromUtf8(FormatPattern(pattern, code));
            if (!Exists(file))
                continue;
            ApplyTranslationFile(group, file);
            ++applied;
            // Later patterns are not tried for this code, so the count returned is at most one per
            // code.
            break;
        }
    }
    return applied;
}

} // namespace i18n
