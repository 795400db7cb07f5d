#include "app/forms/window_declarations.h"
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
        {Decl::ledstrings + calc::LedColourIndex("redledstring"), "declarations.redledstring",
         "Rouge (1.7V)"},
        {Decl::ledstrings + calc::LedColourIndex("whiteledstring"), "declarations.whiteledstring",
         "Blanc (3.5V)"},
    };
    const StringGroup group = MakeWindowDeclarations();
    ASSERT_EQ(group.size(), Decl::ledstrings + calc::kLedColours.size());
    EXPECT_EQ(group.name(), "declarations");
    for (const auto& row : rows) {
        EXPECT_EQ(group.entries()[row.id].identifier, row.identifier);
        EXPECT_EQ(group.current(row.id), row.text);
    }
}

// The group knows no list of its own: the item texts are the ones handed in, after the fixed texts.
TEST(Declarations, ItemTextsFollowInTheOrderGiven)
{
    const ItemText items[] = {{"firststring", "Un"}, {"secondstring", "Deux"}};
    const StringGroup group = MakeDeclarations(items);
    ASSERT_EQ(group.size(), Decl::ledstrings + 2);
    EXPECT_EQ(group.entries()[Decl::ledstrings].identifier, "declarations.firststring");
    EXPECT_EQ(group.current(Decl::ledstrings), "Un");
    EXPECT_EQ(group.entries()[Decl::ledstrings + 1].identifier, "declarations.secondstring");
    EXPECT_EQ(group.current(Decl::ledstrings + 1), "Deux");
    EXPECT_EQ(MakeDeclarations({}).size(), Decl::ledstrings);
}

TEST(Declarations, StartWithTheirBuiltInTextAsCurrentText)
{
    const StringGroup group = MakeWindowDeclarations();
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
    const StringGroup group = MakeWindowDeclarations();
    EXPECT_EQ(group.current(Decl::scalestring), "\xC3\x89"
                                                "chelle");
    EXPECT_EQ(group.current(Decl::aboutstring), "\xC3\x80 propos...");
    EXPECT_EQ(group.current(Decl::descriptionstring), "Calculatrice pour le mod\xC3\xA9lisme ferroviaire.");
    EXPECT_EQ(group.current(Decl::ledstrings + calc::LedColourIndex("bluledstring")), "Bleue (2.6V)");
}

} // namespace
} // namespace i18n
