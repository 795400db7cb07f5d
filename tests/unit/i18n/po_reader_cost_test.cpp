// What reading a PO file costs, counted in bytes allocated: the file is read once, so the
// memory the reader asks for must stay a small multiple of the file's size whatever the file
// holds. A file of many untranslated twins of one long translation once made the reader copy
// that translation for every twin. This program counts every allocation, so it runs alone.
#include "i18n/po_reader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> g_allocated{0};

} // namespace

void* operator new(std::size_t size)
{
    g_allocated += size;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The pair replaces the library's; GCC cannot see that and warns of a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace i18n {
namespace {

// Bytes allocated while `read` runs.
template <typename Read>
std::size_t AllocatedBy(Read read)
{
    const std::size_t before = g_allocated;
    read();
    return g_allocated - before;
}

struct CostCase {
    const char* name;
    std::string content;
};

void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

std::string Entry(const std::string& reference, const std::string& msgid, const std::string& msgstr)
{
    return "#: " + reference + "\nmsgid \"" + msgid + "\"\nmsgstr \"" + msgstr + "\"\n";
}

std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::string kLong(64 * 1024, 'A');
constexpr std::size_t kBytesPerFileByte = 64;

const CostCase kCostCases[] = {
    // One long translation, then thousands of twins that borrow it: under one identifier...
    {"TwinsUnderOneIdentifier", Entry("a", "", kLong) + Repeated("#: a\n", 4000)},
    // ...under the wanted identifiers...
    {"TwinsUnderWantedIdentifiers", Entry("declarations.quitstring", "Quitter", kLong) +
                                        Repeated(Entry("declarations.quitstring", "Quitter", "") +
                                                     Entry("declarations.aboutstring", "Quitter", ""),
                                                 1000)},
    // ...and twins of a wanted source text under identifiers nobody asks for.
    {"TwinsOfAWantedSourceText",
     Entry("x.first", "Quitter", kLong) + Repeated(Entry("x.twin", "Quitter", ""), 2000)},
    // Many distinct short entries, for comparison.
    {"ManyShortEntries",
     [] {
         std::string out;
         for (int i = 0; i < 4000; ++i)
             out +=
                 Entry("x.id" + std::to_string(i), "text " + std::to_string(i), "Text " + std::to_string(i));
         return out;
     }()},
};

class PoReaderCost : public testing::TestWithParam<CostCase> {};

TEST_P(PoReaderCost, AllocationStaysInProportionToTheFile)
{
    const std::string& content = GetParam().content;
    const PoKeys wanted{{"declarations.quitstring", "declarations.aboutstring"}, {"Quitter", "À propos..."}};
    // A few map nodes per entry, each entry at least a line: a constant factor, however many
    // twins there are. The lending fault cost thousands of times the file.
    const std::size_t bound = kBytesPerFileByte * content.size() + 4096;
    const std::size_t wantedReading = AllocatedBy([&] { ReadPo(content, wanted); });
    EXPECT_LE(wantedReading, bound) << "wanted keys only, file of " << content.size() << " bytes";
    const std::size_t fullReading = AllocatedBy([&] { ReadPo(content); });
    EXPECT_LE(fullReading, bound) << "all keys, file of " << content.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(, PoReaderCost, testing::ValuesIn(kCostCases),
                         [](const testing::TestParamInfo<CostCase>& info) { return info.param.name; });

// The lent translation is still there for the twins that ask for it.
TEST(PoReaderCostFixture, TwinsStillBorrowTheTranslation)
{
    const PoTables tables = ReadPo(kCostCases[1].content, PoKeys{{"declarations.aboutstring"}, {}});
    ASSERT_EQ(tables.byIdentifier.count("declarations.aboutstring"), 1u);
    EXPECT_EQ(tables.byIdentifier.at("declarations.aboutstring"), kLong);
}

} // namespace
} // namespace i18n
