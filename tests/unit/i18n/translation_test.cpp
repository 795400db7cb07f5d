/*
 * Follows translations from files on disk to the current texts of a string group. The fixture
 * gives each test its own temporary directory and a fresh group, and its check compares all
 * strings, not just the translated ones. The first tests settle which files are read for a
 * language and a country code, and that the result is the number applied. Applying a file first
 * puts strings it lacks back to their built-in text, so the country file, applied last, decides
 * them all. The others cover paths that cannot be read: these raise TranslationFileError and leave
 * the group as it was.
 */
#include "app/forms/window_declarations.h"
#include "i18n/declarations.h"
#include "i18n/regular_file.h"
#include "i18n/translation.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace i18n {
namespace {

// The texts go in without escaping, so they must hold no quotes or backslashes. The blank line at
// the end lets entries be joined with +.
std::string Entry(const char* name, const char* msgid, const char* msgstr)
{
    return std::string("#: declarations.") + name + "\nmsgid \"" + msgid + "\"\nmsgstr \"" + msgstr +
           "\"\n\n";
}

// The msgid "x" equals no built-in text, so aboutstring can be found by its identifier only.
const std::string kFrench = Entry("quitstring", "Quitter", "Sortir") + Entry("aboutstring", "x", "Infos...");
// Leaves aboutstring out on purpose, to show what becomes of a string that only the language file
// translates.
const std::string kFrenchFrance = Entry("quitstring", "Quitter", "Fermer");

// GoogleTest builds a new fixture object for each test, so no file or changed text carries over.
class TranslateStringGroupTest : public ::testing::Test {
protected:
    std::string pattern() const { return (dir.path() / "Languages/Corvane_vx.%s.po").generic_string(); }
    // The Languages folder comes into being with the first file written, so a test that has
    // written nothing has no such folder.
    void writeLanguage(const std::string& code, const std::string& content)
    {
        dir.write("Languages/Corvane_vx." + code + ".po", content);
    }
    // Pairs give the strings that differ from their built-in text, whether a file or setCurrent
    // changed them. All others must show the default, so {} means that nothing is changed.
    void expectBuiltInExcept(std::initializer_list<std::pair<Decl::Id, const char*>> translated)
    {
        for (std::size_t i = 0; i < group.size(); ++i) {
            std::string expected = group.entries()[i].defaultText;
            for (const auto& [id, text] : translated) {
                // An id is the index of its string in the group, so the two can be compared
                // directly.
                if (id == i)
                    expected = text;
            }
            EXPECT_EQ(group.current(i), expected) << group.entries()[i].identifier;
        }
    }

    testing::TempDir dir;
    StringGroup group = MakeWindowDeclarations();
};

TEST_F(TranslateStringGroupTest, LanguageFileAloneApplies)
{
    writeLanguage("fr", kFrench);
    // The absent fr_FR file is no error; it just does not count.
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "fr_FR", "fr"), 1);
    expectBuiltInExcept({{Decl::quitstring, "Sortir"}, {Decl::aboutstring, "Infos..."}});
}

TEST_F(TranslateStringGroupTest, CountryFileDecidesEveryStringWhenBothExist)
{
    writeLanguage("fr", kFrench);
    writeLanguage("fr_FR", kFrenchFrance);
    // The language file is applied first and the country file second, so the count is 2 although
    // only texts from the second remain.
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "fr_FR", "fr"), 2);
    // aboutstring was only in the language file: back to its built-in text.
    expectBuiltInExcept({{Decl::quitstring, "Fermer"}});
}

TEST_F(TranslateStringGroupTest, CountryFileAloneApplies)
{
    writeLanguage("fr_FR", kFrenchFrance);
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "fr_FR", "fr"), 1);
    expectBuiltInExcept({{Decl::quitstring, "Fermer"}});
}

TEST_F(TranslateStringGroupTest, PortugalLooksForPtThenPtPt)
{
    writeLanguage("pt", Entry("quitstring", "Quitter", "Sair") + Entry("scalestring", "x", "Escala"));
    writeLanguage("pt_PT", Entry("scalestring", "x", "Escala PT"));
    writeLanguage("pt_BR", Entry("quitstring", "x", "wrong file"));
    // The "pt" file sets quitstring to "Sair", then "pt_PT" resets it to the built-in text because
    // it has no entry for it. The "pt_BR" file is not read, as no code asks for it.
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "pt_PT", "pt"), 2);
    expectBuiltInExcept({{Decl::scalestring, "Escala PT"}});
}

TEST_F(TranslateStringGroupTest, NothingFoundLeavesCurrentTextsAlone)
{
    // Tells "no file found", which keeps this text, from "file applied", which would reset it.
    group.setCurrent(Decl::quitstring, "set before");
    // No Languages folder at all, then a folder without our files.
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "fr_FR", "fr"), 0);
    // The content would suit French, but the file name alone decides, and it says "de".
    writeLanguage("de", kFrench);
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "fr_FR", "fr"), 0);
    expectBuiltInExcept({{Decl::quitstring, "set before"}});
}

TEST_F(TranslateStringGroupTest, EmptyCodesGroupNameOrPatternReadNothing)
{
    // The file an empty code would name, if formatting went ahead anyway.
    writeLanguage("", kFrench);
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "", ""), 0);

    writeLanguage("fr", kFrench);
    // Has the same entries as the fixture's group and an empty name. The "fr" file exists by now,
    // so a result of 0 can only come from the missing name.
    StringGroup unnamed("", std::vector<StringGroup::Entry>(group.entries().begin(), group.entries().end()));
    EXPECT_EQ(TranslateStringGroup(unnamed, pattern(), "fr_FR", "fr"), 0);
    EXPECT_EQ(unnamed.current(Decl::quitstring), "Quitter");
    EXPECT_EQ(TranslateStringGroup(group, "", "fr_FR", "fr"), 0);
    expectBuiltInExcept({});
}

TEST_F(TranslateStringGroupTest, ShippedPatternIsRelativeToWorkingDirectory)
{
    writeLanguage("xx", Entry("quitstring", "Quitter", "Bye"));
    {
        // From inside Languages the relative pattern leads nowhere. The inner scope brings the old
        // working directory back before the second attempt.
        testing::WorkingDirectory cwd(dir.path() / "Languages");
        EXPECT_EQ(TranslateStringGroup(group, kTranslationPattern, "", "xx"), 0);
    }
    expectBuiltInExcept({});
    // As a local variable this is destroyed before the fixture's `dir`, so the process has left
    // the temporary directory when that is removed.
    testing::WorkingDirectory cwd(dir.path());
    EXPECT_EQ(TranslateStringGroup(group, kTranslationPattern, "", "xx"), 1);
    expectBuiltInExcept({{Decl::quitstring, "Bye"}});
}

TEST_F(TranslateStringGroupTest, DirectoryInPlaceOfFileIsReportedAndChangesNothing)
{
    std::filesystem::create_directories(dir.path() / "Languages/Corvane_vx.fr.po");
    // A good country file, which would change quitstring if the run went on after the error.
    writeLanguage("fr_FR", kFrenchFrance);
    group.setCurrent(Decl::scalestring, "set before");

    const std::string name = (dir.path() / "Languages/Corvane_vx.fr.po").generic_string();
    try {
        TranslateStringGroup(group, pattern(), "fr_FR", "fr");
        // FAIL returns from the test and throws nothing, so the handler below does not catch it.
        FAIL() << "no error for a directory named like a translation file";
    } catch (const TranslationFileError& e) {
        EXPECT_NE(std::string(e.what()).find("Could not read the translation file \"" + name + "\""),
                  std::string::npos)
            << e.what();
    }
    // The error stops the run before the country file too.
    expectBuiltInExcept({{Decl::scalestring, "set before"}});
}

TEST_F(TranslateStringGroupTest, UnreadableFileIsReportedAndChangesNothing)
{
#if defined(_WIN32)
    GTEST_SKIP() << "permissions cannot deny reading here";
#else
    // Root may read the file even with no permission bits set, so no error would arise.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    writeLanguage("fr", kFrench);
    const auto file = dir.path() / "Languages/Corvane_vx.fr.po";
    std::filesystem::permissions(file, std::filesystem::perms::none);
    group.setCurrent(Decl::scalestring, "set before");

    EXPECT_THROW(ApplyTranslationFile(group, file), TranslationFileError);
    EXPECT_THROW(TranslateStringGroup(group, pattern(), "", "fr"), TranslationFileError);
    // The text set before is still there after both calls, so a file that cannot be opened does
    // not even cause the reset to built-in texts.
    expectBuiltInExcept({{Decl::scalestring, "set before"}});
#endif
}

#if !defined(_WIN32)
// Something that is no regular file where the French file should be: reported like an unreadable
// file at once, naming the file and the reason; start-up goes on with the texts it had.
TEST_F(TranslateStringGroupTest, FifoOrDeviceInPlaceOfFileIsReportedAtOnce)
{
    // Opening a FIFO for reading waits until someone opens it for writing, and /dev/zero never
    // ends. Reading either like a plain file would hang, so the call runs in a thread with a time
    // limit.
    const std::filesystem::path fifo = dir.path() / "Languages/Corvane_vx.fr.po";
    std::filesystem::create_directories(fifo.parent_path());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path zero = dir.path() / "Languages/Corvane_vx.de.po";
    std::filesystem::create_symlink("/dev/zero", zero);

    for (const auto& [code, file] : {std::pair{"fr", fifo}, std::pair{"de", zero}}) {
        SCOPED_TRACE(code);
        std::promise<std::string> outcome;
        // The structured binding `code` is handed over by an init-capture, which makes a variable
        // of its own for the thread.
        std::thread reader([&, code = code] {
            try {
                TranslateStringGroup(group, pattern(), "", code);
                outcome.set_value("no error");
            } catch (const TranslationFileError& e) {
                outcome.set_value(e.what());
            }
        });
        std::future<std::string> message = outcome.get_future();
        if (message.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "reading " << file << " does not end";
            // A writer lets a blocked open of the FIFO go on, so that the thread ends.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            reader.join();
            continue;
        }
        // A std::thread that is still joinable when destroyed ends the program, so both paths join
        // it.
        reader.join();
        EXPECT_EQ(message.get(), "Could not read the translation file \"" + file.generic_string() +
                                     "\": not a regular file");
    }
    expectBuiltInExcept({});
}
#endif

TEST_F(TranslateStringGroupTest, FileSizeIsLimited)
{
    // A valid file padded with comments to exactly the limit is read; one byte more is not.
    std::string content = kFrench;
    // With n bytes of content, n + (limit - n - 1) + 1 gives exactly the limit. The run of "#" is
    // one long comment line, so the translations stay the same.
    content += std::string(kMaxTranslationFileSize - content.size() - 1, '#') + "\n";
    ASSERT_EQ(content.size(), kMaxTranslationFileSize);
    writeLanguage("fr", content);
    EXPECT_EQ(TranslateStringGroup(group, pattern(), "", "fr"), 1);
    expectBuiltInExcept({{Decl::quitstring, "Sortir"}, {Decl::aboutstring, "Infos..."}});

    writeLanguage("fr", content + "\n");
    // The file read above left French texts behind. A fresh group lets the last check show that
    // the refused file changed nothing.
    group = MakeWindowDeclarations();
    try {
        TranslateStringGroup(group, pattern(), "", "fr");
        ADD_FAILURE() << "no error for a file over the limit";
    } catch (const TranslationFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Could not read the translation file \"" +
                                             (dir.path() / "Languages/Corvane_vx.fr.po").generic_string() +
                                             "\": larger than 4194304 bytes");
    }
    expectBuiltInExcept({});
}

TEST(ApplyTranslationFile, ErrorNamesTheFileAsGiven)
{
    testing::TempDir dir;
    // Declared after `dir` so that it is destroyed first and the directory is no longer in use
    // when it is removed.
    testing::WorkingDirectory cwd(dir.path());
    std::filesystem::create_directories("Languages/Corvane_vx.fr.po");
    StringGroup group = MakeWindowDeclarations();
    try {
        // The path is relative, and the message must repeat it like that, not made absolute.
        ApplyTranslationFile(group, "Languages/Corvane_vx.fr.po");
        FAIL() << "no error for a directory";
    } catch (const TranslationFileError& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with(
            "Could not read the translation file \"Languages/Corvane_vx.fr.po\""))
            << e.what();
    }
}

TEST(ApplyTranslationFile, ResetsStringsTheFileDoesNotTranslate)
{
    testing::TempDir dir;
    StringGroup group = MakeWindowDeclarations();
    // Gives every string a text that is neither its default nor in the file, so any string left
    // untouched shows up.
    for (std::size_t i = 0; i < group.size(); ++i)
        group.setCurrent(i, "stale");
    ApplyTranslationFile(group, dir.write("one.po", Entry("whiteledstring", "x", "White (3.5V)")));
    bool whiteSeen = false;
    for (const auto& entry : group.entries()) {
        const bool white = entry.identifier == "declarations.whiteledstring";
        whiteSeen = whiteSeen || white;
        EXPECT_EQ(entry.currentText, white ? "White (3.5V)" : entry.defaultText) << entry.identifier;
    }
    // Without this the loop would pass on a group that had no such string at all.
    EXPECT_TRUE(whiteSeen);
}

TEST(ApplyTranslationFile, GroupIdentifiersAreLowerCasedForLookUp)
{
    testing::TempDir dir;
    // The identifier has capitals here while the file has it in lower case. As "x" is not the
    // built-in text "Fin", only the identifier can bring the match.
    StringGroup group("tools", {{"Tools.Quit", "Fin", "Fin"}});
    ApplyTranslationFile(group, dir.write("tools.po", "#: tools.quit\nmsgid \"x\"\nmsgstr \"End\"\n"));
    EXPECT_EQ(group.current(0), "End");
}

} // namespace
} // namespace i18n
