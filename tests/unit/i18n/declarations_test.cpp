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
        Decl::Id id;
        const char* name;
    } rows[] = {
        {Decl::mainformtitle, "mainformtitle"},       {Decl::scalestring, "scalestring"},
        {Decl::resultstring, "resultstring"},         {Decl::realstring, "realstring"},
        {Decl::realunitstring, "realunitstring"},     {Decl::reducestring, "reducestring"},
        {Decl::reduceunitstring, "reduceunitstring"}, {Decl::aboutstring, "aboutstring"},
        {Decl::quitstring, "quitstring"},             {Decl::descriptionstring, "descriptionstring"},
        {Decl::irledstring, "irledstring"},           {Decl::redledstring, "redledstring"},
        {Decl::orangeledstring, "orangeledstring"},   {Decl::yellowledstring, "yellowledstring"},
        {Decl::greenledstring, "greenledstring"},     {Decl::bluledstring, "bluledstring"},
        {Decl::violetledstring, "violetledstring"},   {Decl::uvledstring, "uvledstring"},
        {Decl::whiteledstring, "whiteledstring"},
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
    EXPECT_EQ(group.current(Decl::bluledstring), "Bleue (2.6V)");
}

} // namespace
} // namespace i18n
