/*
 * Tests the rules for reading PO text, mostly through a table of small files. Each case is written
 * to a temporary directory and applied to a fresh group with ApplyTranslationFile; then every
 * string is compared, so a translation that should not have been taken fails as surely as a
 * missing one. Further tests call ReadPo directly and look at its two tables, one keyed by
 * identifier and one by source text, with and without a filter of wanted keys. The last two feed
 * in random bytes: reading must not throw, and the built-in texts must come out.
 */
#include "app/forms/window_declarations.h"
#include "i18n/declarations.h"
#include "i18n/po_reader.h"
#include "i18n/translation.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace i18n {
namespace {

struct PoCase {
    // Also serves as the test's name in the suite, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    std::string content;
    // Strings the file must translate; every other string must show its built-in text.
    std::map<Decl::Id, std::string> translated;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of PoCase.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const PoCase& c, std::ostream* os) { *os << c.name; }

// The header is an entry with an empty msgid and no reference line. It must be defined above
// kPoCases, which uses it while being initialised: objects in one source file are initialised from
// top to bottom.
const std::string kHeader = "msgid \"\"\n"
                            "msgstr \"\"\n"
                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

// An entry is looked up by its identifier first, in lower case and with colons read as full stops,
// then by a msgid equal to the built-in text byte for byte. Without a reference it counts for
// neither. An empty msgstr takes the translation of an earlier entry with the same msgid: "Exit"
// translated as "Beenden" first gives quitstring "Beenden", but in the reverse order quitstring
// stays "Quitter". An empty `translated` map means that all strings keep their built-in text.
// Literals are split after \x89 because the "c" that follows is a hexadecimal digit.
const PoCase kPoCases[] = {
    {"FuzzyEntryIsUsed",
     kHeader + "#: declarations.quitstring\n#, fuzzy\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"UpperCaseIdentifierMatches",
     kHeader + "#: DECLARATIONS.QuitString\nmsgid \"not the built-in text\"\nmsgstr \"Quit\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"ColonsInIdentifierReadAsFullStops",
     kHeader + "#: declarations:scalestring\nmsgid \"other\"\nmsgstr \"Scale\"\n",
     {{Decl::scalestring, "Scale"}}},
    {"ContinuationLinesAndEscapes",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"\"\n\"Say \\\"bye\\\"\"\n"
               "\"\\\\\\n\"\n  \"\\tend\"\n",
     {{Decl::quitstring, "Say \"bye\"\\\n\tend"}}},
    {"ContinuedMsgidMatchesTheBuiltInText",
     kHeader + "#: unknown.id\nmsgid \"\"\n\"Calculatrice pour le \"\n\"mod\xC3\xA9lisme ferroviaire.\"\n"
               "msgstr \"Model railway calculator.\"\n",
     {{Decl::descriptionstring, "Model railway calculator."}}},
    {"UnknownEscapeKeptAsWritten",
     kHeader + "#: declarations.quitstring\nmsgid \"x\"\nmsgstr \"a\\rb\"\n",
     {{Decl::quitstring, "a\\rb"}}},
    {"EmptyMsgstrTakesEarlierTwin",
     kHeader + "#: declarations.elsewhere\nmsgid \"Exit\"\nmsgstr \"Beenden\"\n\n"
               "#: declarations.quitstring\nmsgid \"Exit\"\nmsgstr \"\"\n",
     {{Decl::quitstring, "Beenden"}}},
    {"EmptyMsgstrWithoutTwinKeepsBuiltIn",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"\"\n",
     {}},
    {"LaterTwinDoesNotFillEmptyMsgstr",
     kHeader + "#: declarations.quitstring\nmsgid \"Exit\"\nmsgstr \"\"\n\n"
               "#: declarations.elsewhere\nmsgid \"Exit\"\nmsgstr \"Beenden\"\n",
     {}},
    {"FileWithoutReferenceLinesTranslatesNothing",
     kHeader + "msgid \"Quitter\"\nmsgstr \"Quit\"\n\nmsgid \"\xC3\x89"
               "chelle\"\nmsgstr \"Scale\"\n",
     {}},
    {"MsgidMatchesExactly",
     kHeader + "#: unknown.id\nmsgid \"\xC3\x89"
               "chelle\"\nmsgstr \"Scale\"\n",
     {{Decl::scalestring, "Scale"}}},
    {"MsgidDifferingInAccentOrCaseDoesNotMatch",
     kHeader + "#: a.b\nmsgid \"Echelle\"\nmsgstr \"1\"\n#: a.c\nmsgid \"\xC3\xA9"
               "chelle\"\nmsgstr \"2\"\n"
               "#: a.d\nmsgid \"QUITTER\"\nmsgstr \"3\"\n#: a.e\nmsgid \"Resultats\"\nmsgstr \"4\"\n"
               "#: a.f\nmsgid \"Quitter \"\nmsgstr \"5\"\n",
     {}},
    {"IdentifierWinsOverSourceText",
     kHeader + "#: unknown.id\nmsgid \"Quitter\"\nmsgstr \"by text\"\n\n"
               "#: declarations.quitstring\nmsgid \"other\"\nmsgstr \"by identifier\"\n",
     {{Decl::quitstring, "by identifier"}}},
    {"Iso88591HeaderStillReadAsUtf8",
     "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n\n"
     "#: declarations.scalestring\nmsgid \"\xC3\x89"
     "chelle\"\nmsgstr \"Ma\xC3\x9F"
     "stab\"\n",
     {{Decl::scalestring, "Ma\xC3\x9F"
                          "stab"}}},
    {"HeaderTakesNoPartInLookUp",
     "msgid \"Quitter\"\nmsgstr \"Quit\"\n\n#: declarations.scalestring\nmsgid \"x\"\nmsgstr \"Scale\"\n",
     {{Decl::scalestring, "Scale"}}},
    // A message in a context is another message than the same msgid without one: the program
    // looks up none in a context, so none answers, by identifier, by text or as a twin.
    {"ContextEntryAnswersNoIdentifier",
     kHeader + "#: declarations.aboutstring\nmsgctxt \"menu\"\nmsgid \"Quit\"\nmsgstr \"Beenden\"\n",
     {}},
    {"ContextEntryAnswersNoSourceText",
     kHeader + "#: unknown.id\nmsgctxt \"menu\"\n\"item\"\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n",
     {}},
    {"ContextEntryLendsNothingToItsTwin",
     kHeader + "#: menu.quit\nmsgctxt \"menu\"\nmsgid \"\xC3\x80 propos...\"\nmsgstr \"Beenden\"\n\n"
               "#: declarations.aboutstring\nmsgid \"\xC3\x80 propos...\"\nmsgstr \"\"\n",
     {}},
    {"TwinWithoutContextAnswersBesideContextEntry",
     kHeader + "#: declarations.quitstring\nmsgctxt \"menu\"\nmsgid \"Quitter\"\nmsgstr \"Men\xC3\xBC\"\n\n"
               "#: unknown.id\nmsgid \"Quitter\"\nmsgstr \"Beenden\"\n"
               "#: declarations.scalestring\nmsgid \"x\"\nmsgstr \"Ma\xC3\x9F"
               "stab\"\n",
     {{Decl::quitstring, "Beenden"},
      {Decl::scalestring, "Ma\xC3\x9F"
                          "stab"}}},
    {"ContextOfSecondMessageLeavesTheFirstAlone",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n"
               "msgctxt \"menu\"\nmsgid \"Quitter\"\nmsgstr \"Beenden\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"PluralFormsAreNotMsgstr",
     kHeader +
         "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgid_plural \"Quitters\"\nmsgstr[0] \"Quit\"\n",
     {}},
    {"PluralLinesJoinNeitherMsgidNorMsgstr",
     kHeader + "#: unknown.id\nmsgid \"Quitter\"\nmsgid_plural \"\"\n\"Quitters\"\nmsgstr \"Quit\"\n"
               "msgstr[1] \"\"\n\"Quits\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"SecondMessageUnderOneReferenceHasNoIdentifier",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n"
               "msgid \"\xC3\x89"
               "chelle\"\nmsgstr \"Scale\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"FirstOfRepeatedIdentifiersWins",
     kHeader + "#: declarations.quitstring\nmsgid \"a\"\nmsgstr \"first\"\n"
               "#: declarations.quitstring\nmsgid \"b\"\nmsgstr \"second\"\n",
     {{Decl::quitstring, "first"}}},
    {"WindowsLineEndingsAndByteOrderMark",
     "\xEF\xBB\xBF#: declarations.quitstring\r\nmsgid \"Quitter\"\r\nmsgstr \"Quit\"\r\n\r\n"
     "#: declarations.scalestring \r\nmsgid \"x\"\r\nmsgstr \"Sc\"\r\n\"ale\"\r\n",
     {{Decl::quitstring, "Quit"}, {Decl::scalestring, "Scale"}}},
    {"GarbageLinesBetweenEntriesIgnored",
     kHeader + "some stray text\n#: declarations.quitstring\n%%%\nmsgid \"Quitter\"\nnot a keyword\n"
               "msgstr \"Quit\"\n}{\n#:\n#:declarations.scalestring\nmsgid \"x\"\nmsgstr \"lost\"\n",
     {{Decl::quitstring, "Quit"}}},
    {"UnterminatedQuoteRunsToEndOfLine",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\nmsgstr \"Quit\n",
     {{Decl::quitstring, "Quit"}}},
    {"TruncatedFileKeepsWhatCame",
     kHeader + "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n#: "
               "declarations.scalestring\nmsgid \"\xC3",
     {{Decl::quitstring, "Quit"}}},
    {"EmptyFile", "", {}},
};

class PoRules : public ::testing::TestWithParam<PoCase> {};

TEST_P(PoRules, TranslatesExactlyTheExpectedStrings)
{
    const PoCase& c = GetParam();
    // Inside i18n, `testing` means i18n::testing, so GoogleTest's own names need the leading `::`.
    // GoogleTest has a TempDir too, which is a function.
    testing::TempDir dir;
    const auto file = dir.write("case.po", c.content);

    StringGroup group = MakeWindowDeclarations();
    // Malformed content is no error: the reader takes what it can use and ignores the rest, down
    // to an empty file.
    ASSERT_NO_THROW(ApplyTranslationFile(group, file));
    for (std::size_t i = 0; i < group.size(); ++i) {
        const auto& entry = group.entries()[i];
        // A Decl::Id is the position of its string in the group, so the index can be cast to look
        // up the expectation.
        const auto it = c.translated.find(static_cast<Decl::Id>(i));
        // A string not named in the case must show its default text, which catches entries that
        // matched by mistake.
        EXPECT_EQ(entry.currentText, it != c.translated.end() ? it->second : entry.defaultText)
            << entry.identifier;
    }
}

// Names each test after its case instead of a running number, so a case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Cases, PoRules, ::testing::ValuesIn(kPoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PoReader, KeepsOnlyReferencedTranslatedEntriesInBothTables)
{
    // Only the first of the three entries may survive. The second has no translation and no
    // earlier twin to borrow from; the third is translated, but its reference is empty.
    const PoTables tables =
        ReadPo(kHeader + "#: Declarations:Quitstring\nmsgid \"Quitter\"\nmsgstr \"Quit\"\n"
                         "#: declarations.aboutstring\nmsgid \"About\"\nmsgstr \"\"\n"
                         "#: \nmsgid \"No id\"\nmsgstr \"dropped\"\n");
    // The whole map is compared, so an extra key fails too. The key is the normalised form of
    // "Declarations:Quitstring".
    EXPECT_EQ(tables.byIdentifier,
              (std::map<std::string, std::string, std::less<>>{{"declarations.quitstring", "Quit"}}));
    EXPECT_EQ(tables.bySource, (std::map<std::string, std::string, std::less<>>{{"Quitter", "Quit"}}));
}

TEST(PoReader, KeepsOnlyWantedKeys)
{
    // Many entries the program never looks up, and one wanted by identifier, one by its text; an
    // untranslated wanted entry still borrows the first translation of its msgid.
    std::string content = kHeader;
    for (int i = 0; i < 1000; ++i)
        content +=
            "#: other.s" + std::to_string(i) + "\nmsgid \"t" + std::to_string(i) + "\"\nmsgstr \"x\"\n";
    // "t7" was translated as "x" under other.s7, and neither that identifier nor that msgid is
    // wanted. The filter must therefore not lose a translation that a later wanted entry borrows.
    content += "#: declarations.quitstring\nmsgid \"t7\"\nmsgstr \"\"\n"
               "#: other.about\nmsgid \"About\"\nmsgstr \"Infos\"\n";
    // The first set holds identifiers, the second msgids. declarations.scalestring and "Quitter"
    // are wanted but not in the content, and must not turn up as empty entries.
    const PoKeys wanted{{"declarations.quitstring", "declarations.scalestring"}, {"About", "Quitter"}};
    const PoTables tables = ReadPo(content, wanted);
    EXPECT_EQ(tables.byIdentifier,
              (std::map<std::string, std::string, std::less<>>{{"declarations.quitstring", "x"}}));
    // other.about is not a wanted identifier, so its entry appears in this table alone.
    EXPECT_EQ(tables.bySource, (std::map<std::string, std::string, std::less<>>{{"About", "Infos"}}));

    // What is kept is what the unfiltered reading gives for those keys.
    const PoTables all = ReadPo(content);
    // at() throws when the key is missing, which fails the test as well.
    EXPECT_EQ(all.byIdentifier.at("declarations.quitstring"), "x");
    EXPECT_EQ(all.bySource.at("About"), "Infos");
    EXPECT_TRUE(all.byIdentifier.contains("other.s999"));
}

TEST(PoReader, RandomBytesNeverThrow)
{
    // The seed is fixed so that a failing round can be repeated.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        // Lengths run from 0 in the first round to 199 * 37 = 7363 bytes. The pieces of syntax go
        // in at the front in even rounds and near the middle in odd ones; at the front each lands
        // before the one inserted just before it, so "msgctxt" comes first in the text.
        std::string bytes(static_cast<std::size_t>(round * 37), '\0');
        for (char& c : bytes)
            c = static_cast<char>(byte(random));
        // Splice in the bits of syntax the reader reacts to, so its states are exercised.
        for (const char* piece : {"\n#: ", "\nmsgid \"", "\nmsgstr \"", "\"\\", "\n\"", "\nmsgctxt "})
            bytes.insert(bytes.size() / 2 * (round % 2), piece);
        // The tables are thrown away, since random content has no expected result; only an
        // exception counts as a failure.
        EXPECT_NO_THROW(ReadPo(bytes)) << "round " << round;
    }
}

TEST(PoReader, FileOfRandomBytesLeavesBuiltInTexts)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(64 * 1024, '\0');
    for (char& c : bytes)
        c = static_cast<char>(byte(random));

    testing::TempDir dir;
    StringGroup group = MakeWindowDeclarations();
    // Without this change the test would also pass if applying the file did nothing. A file with
    // no usable entry must still put the built-in text back.
    group.setCurrent(Decl::quitstring, "changed earlier");
    ASSERT_NO_THROW(ApplyTranslationFile(group, dir.write("random.po", bytes)));
    for (const auto& entry : group.entries())
        EXPECT_EQ(entry.currentText, entry.defaultText) << entry.identifier;
}

} // namespace
} // namespace i18n
