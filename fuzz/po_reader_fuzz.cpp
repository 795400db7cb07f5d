// Feeds arbitrary bytes to the PO reader, which must never throw or crash on bad content and
// must keep only what it documents: lower-case identifiers and non-empty translations.
#include "i18n/po_reader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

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

    // Lower-casing keeps the length and is idempotent.
    const std::string lowered = i18n::LowerAscii(content);
    Check(lowered.size() == content.size());
    Check(!HasUpperAscii(lowered));
    Check(i18n::LowerAscii(lowered) == lowered);
    return 0;
}
