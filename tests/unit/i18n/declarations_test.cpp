#include "i18n/declarations.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace i18n {
namespace {

// The enum and the built-in table are kept separately; a swap between them would show the
// wrong caption on a control.
TEST(Declarations, EnumIndexesTheIdentifierOfTheSameName)
{
    const struct {
        std::size_t id;
        const char* name;
    } rows[] = {
        {Decl::mainformtitle, "mainformtitle"},       {Decl::scalestring, "scalestring"},
        {Decl::resultstring, "resultstring"},         {Decl::realstring, "realstring"},
        {Decl::realunitstring, "realunitstring"},     {Decl::reducestring, "reducestring"},
        {Decl::reduceunitstring, "reduceunitstring"}, {Decl::aboutstring, "aboutstring"},
        {Decl::quitstring, "quitstring"},             {Decl::descriptionstring, "descriptionstring"},
        // The LED colours, in the order of the list, under the identifiers the translations use.
        {Decl::ledstrings + 0, "irledstring"},        {Decl::ledstrings + 1, "redledstring"},
        {Decl::ledstrings + 2, "orangeledstring"},    {Decl::ledstrings + 3, "yellowledstring"},
        {Decl::ledstrings + 4, "greenledstring"},     {Decl::ledstrings + 5, "bluledstring"},
        {Decl::ledstrings + 6, "violetledstring"},    {Decl::ledstrings + 7, "uvledstring"},
        {Decl::ledstrings + 8, "whiteledstring"},
    };
    const StringGroup group = MakeDeclarations();
    ASSERT_EQ(group.size(), Decl::count);
    ASSERT_EQ(std::size(rows), Decl::count);
    EXPECT_EQ(group.name(), "declarations");
    for (const auto& row : rows)
        EXPECT_EQ(group.entries()[row.id].identifier, std::string("declarations.") + row.name);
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
    EXPECT_EQ(group.current(Decl::ledstrings + 5), "Bleue (2.6V)");
}

} // namespace
} // namespace i18n
