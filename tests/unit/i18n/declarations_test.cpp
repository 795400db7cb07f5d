#include "i18n/declarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace i18n {
namespace {

// A position names the string of the same name, whose built-in text the window shows; the LED
// colours follow in the order of their list, under the identifiers the translation files use.
TEST(Declarations, PositionsNameTheirStrings)
{
    const struct {
        std::size_t id;
        const char* identifier;
        const char* text;
    } rows[] = {
        {Decl::mainformtitle, "declarations.mainformtitle", "Corvane.vx"},
        {Decl::quitstring, "declarations.quitstring", "Quitter"},
        {Decl::ledstrings + calc::LedColourIndex("redledstring"), "declarations.redledstring", "Rouge (1.7V)"},
        {Decl::ledstrings + calc::LedColourIndex("whiteledstring"), "declarations.whiteledstring", "Blanc (3.5V)"},
    };
    const StringGroup group = MakeDeclarations();
    ASSERT_EQ(group.size(), Decl::count);
    EXPECT_EQ(group.name(), "declarations");
    for (const auto& row : rows) {
        EXPECT_EQ(group.entries()[row.id].identifier, row.identifier);
        EXPECT_EQ(group.current(row.id), row.text);
    }
}

TEST(Declarations, StartWithTheirBuiltInTextAsCurrentText)
{
    const StringGroup group = MakeDeclarations();
    std::set<std::string> texts;
    for (const auto& entry : group.entries()) {
        EXPECT_EQ(entry.currentText, entry.defaultText) << entry.identifier;
        texts.insert(entry.defaultText);
    }
    // Look-up by source text needs every built-in text to name one string only.
    EXPECT_EQ(texts.size(), group.size());
}

TEST(Declarations, AccentedTextsAreUtf8)
{
    const StringGroup group = MakeDeclarations();
    EXPECT_EQ(group.current(Decl::scalestring), "\xC3\x89" "chelle");
    EXPECT_EQ(group.current(Decl::aboutstring), "\xC3\x80 propos...");
    EXPECT_EQ(group.current(Decl::descriptionstring),
              "Calculatrice pour le mod\xC3\xA9lisme ferroviaire.");
    EXPECT_EQ(group.current(Decl::ledstrings + calc::LedColourIndex("bluledstring")), "Bleue (2.6V)");
}

} // namespace
} // namespace i18n
