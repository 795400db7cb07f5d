/*
 * Holds the .po files and the template in the source tree's Languages folder against the strings
 * that MakeWindowDeclarations builds in. The template must carry an untranslated entry for each
 * built-in string, and each language file found must translate them all. The parameterised suite
 * takes its languages from a directory listing, so a new file is tested without a change here,
 * while a separate test names the five that must exist. The last test goes through
 * TranslateStringGroup, to show that the texts in a file reach the group's current texts.
 */
#include "app/forms/window_declarations.h"
#include "i18n/declarations.h"
#include "i18n/po_reader.h"
#include "i18n/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {
namespace {

const std::filesystem::path kLanguages = std::filesystem::path(CORVANE_SOURCE_DIR) / "Languages";

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ShippedLanguages()
{
    std::vector<std::string> codes;
    for (const auto& item : std::filesystem::directory_iterator(kLanguages)) {
        const std::string name = item.path().filename().string();
        // The prefix has 11 characters and the ending 3, so "Corvane_vx.de.po" (16) leaves 16 - 11
        // - 3 = 2 characters, "de". The template ends in ".pot" and is passed over.
        if (name.starts_with("Corvane_vx.") && name.ends_with(".po"))
            codes.push_back(name.substr(11, name.size() - 11 - 3));
    }
    return codes;
}

TEST(ShippedLanguages, TemplateListsEveryStringUntranslated)
{
    const std::string pot = ReadText(kLanguages / "Corvane_vx.pot");
    const StringGroup builtIn = MakeWindowDeclarations();
    for (const auto& entry : builtIn.entries()) {
        // The newline in front pins the reference to the start of a line, and the one after the
        // identifier keeps it from matching as the beginning of a longer identifier.
        const std::string block =
            "\n#: " + entry.identifier + "\nmsgid \"" + entry.defaultText + "\"\nmsgstr \"\"\n";
        EXPECT_NE(pot.find(block), std::string::npos) << entry.identifier;
    }
    // The reader keeps no entry without a translation, so an empty table shows that no referenced
    // entry of the template has its msgstr filled in.
    EXPECT_TRUE(ReadPo(pot).byIdentifier.empty());
}

TEST(ShippedLanguages, NoneOfTheFiveIsMissing)
{
    auto codes = ShippedLanguages();
    std::sort(codes.begin(), codes.end());
    const std::vector<std::string> required{"de", "en", "es", "it", "nl"};
    // std::includes needs both ranges sorted, so keep `required` in alphabetical order when adding
    // a code. Further languages in the folder are accepted.
    EXPECT_TRUE(std::includes(codes.begin(), codes.end(), required.begin(), required.end()))
        << ::testing::PrintToString(codes);
}

class ShippedLanguage : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedLanguage, TranslatesEveryStringKeepingNamesUnitsAndVoltages)
{
    const std::string file = (kLanguages / ("Corvane_vx." + GetParam() + ".po")).generic_string();
    const PoTables tables = ReadPo(ReadText(file));
    const StringGroup builtIn = MakeWindowDeclarations();
    // Matches one digit, a full stop and one digit before "V)" at the very end, as in "(3.5V)".
    const std::regex voltage(R"(\(\d\.\dV\)$)");

    for (const auto& entry : builtIn.entries()) {
        const auto byId = tables.byIdentifier.find(entry.identifier);
        ASSERT_NE(byId, tables.byIdentifier.end()) << entry.identifier;
        // The msgid is the built-in text, so a file also works by text for a renamed identifier.
        const auto bySource = tables.bySource.find(entry.defaultText);
        ASSERT_NE(bySource, tables.bySource.end()) << entry.identifier;
        // Two built-in strings with the same text share one bySource entry, so their translations
        // must be equal too.
        EXPECT_EQ(bySource->second, byId->second) << entry.identifier;

        std::smatch builtInVoltage;
        if (std::regex_search(entry.defaultText, builtInVoltage, voltage)) {
            EXPECT_TRUE(byId->second.ends_with(builtInVoltage.str())) << byId->second;
        }
    }
    EXPECT_EQ(tables.byIdentifier.at("declarations.mainformtitle"), "Corvane.vx");
    EXPECT_EQ(tables.byIdentifier.at("declarations.realunitstring"), "m");
    EXPECT_EQ(tables.byIdentifier.at("declarations.reduceunitstring"), "mm");
}

// The folder is listed when GoogleTest registers the tests, before the first one runs.
INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, ::testing::ValuesIn(ShippedLanguages()));

// The current text of the entry with this identifier; "(missing)" when there is none.
std::string CurrentText(const StringGroup& group, std::string_view identifier)
{
    for (const auto& entry : group.entries()) {
        if (entry.identifier == identifier)
            return entry.currentText;
    }
    return "(missing)";
}

TEST(ShippedLanguages, GermanUserSeesGermanTexts)
{
    StringGroup group = MakeWindowDeclarations();
    const std::string pattern = (kLanguages / "Corvane_vx.%s.po").generic_string();
    // The result counts the files applied: 1 means that the "de" file was used and that there was
    // none for "de_DE".
    EXPECT_EQ(TranslateStringGroup(group, pattern, "de_DE", "de"), 1);
    EXPECT_EQ(group.current(Decl::scalestring), "Ma\xC3\x9F"
                                                "stab");
    EXPECT_EQ(group.current(Decl::quitstring), "Beenden");
    // The literal is split because "b" and "e" are hexadecimal digits and would otherwise be read
    // as part of the \x9C escape.
    EXPECT_EQ(group.current(Decl::aboutstring), "\xC3\x9C"
                                                "ber...");
    EXPECT_EQ(CurrentText(group, "declarations.whiteledstring"), "Wei\xC3\x9F (3.5V)");
}

} // namespace
} // namespace i18n
