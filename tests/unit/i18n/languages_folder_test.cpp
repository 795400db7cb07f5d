/*
 * Writes real translation files into temporary folders and checks which of them supply the final
 * strings. ChooseTranslationPatterns turns a program folder into an ordered list of file patterns;
 * TranslateStringGroup then takes that list with a country code and a language code, changes the
 * group in place and returns how many files it applied. The first pattern is relative, so its
 * result depends on the current directory, and tests that write files under the start folder must
 * switch there before translating.
 */
#include "app/forms/window_declarations.h"
#include "i18n/declarations.h"
#include "i18n/languages_folder.h"
#include "i18n/translation.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace i18n {
namespace {

// Entries can be concatenated because each ends with a blank line. The arguments are inserted
// unescaped, so they must not contain quotes or backslashes.
std::string Entry(const char* name, const char* msgid, const char* msgstr)
{
    return std::string("#: declarations.") + name + "\nmsgid \"" + msgid + "\"\nmsgstr \"" + msgstr +
           "\"\n\n";
}

std::string Utf8(const std::filesystem::path& path)
{
    // In C++20 this is a char8_t string, which does not convert to std::string, hence the copy
    // unit by unit below. The generic form uses forward slashes on every platform.
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

// A start folder and an installed tree: <root>/prefix/bin holds the program, the translations
// are at kInstalledLanguagesFolder from there.
class ChooseTranslationPatternTest : public ::testing::Test {
protected:
    std::filesystem::path start() const { return dir.path() / "start"; }
    std::filesystem::path programFolder() const { return dir.path() / "prefix" / "bin"; }
    std::filesystem::path installedFolder() const
    {
        // Normalising works on the text alone, so this also gives the right path before the folder
        // exists.
        return (programFolder() / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    }
    // The %s stays in the text as the place for the language code; the tests compare the whole
    // pattern as a string.
    std::string installedPattern() const { return Utf8(installedFolder() / "Corvane_vx.%s.po"); }

    void SetUp() override
    {
        // The installed folder is left out on purpose: the first test needs it to be absent at the
        // start.
        std::filesystem::create_directories(start());
        std::filesystem::create_directories(programFolder());
    }

    testing::TempDir dir;
};

TEST_F(ChooseTranslationPatternTest, WorkingFolderFirstThenInstalledFolder)
{
    const std::vector<std::string> relativeOnly{std::string(kTranslationPattern)};
    EXPECT_EQ(ChooseTranslationPatterns(programFolder()), relativeOnly) << "no installed folder";
    EXPECT_EQ(ChooseTranslationPatterns({}), relativeOnly) << "program folder unknown";
    // From here on the same call gives a second pattern, so the two checks above must come first.
    std::filesystem::create_directories(installedFolder());
    const std::vector<std::string> both{std::string(kTranslationPattern), installedPattern()};
    EXPECT_EQ(ChooseTranslationPatterns(programFolder()), both);
    // A Languages folder of the working folder, empty or not, changes nothing.
    std::filesystem::create_directories(start() / "Languages");
    EXPECT_EQ(ChooseTranslationPatterns(programFolder()), both);
}

TEST_F(ChooseTranslationPatternTest, InstalledFilesApplyInTheUsualOrderFromAnyFolder)
{
    dir.write("prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.de.po",
              Entry("quitstring", "Quitter", "Beenden") + Entry("aboutstring", "x", "Über..."));
    dir.write("prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.de_AT.po",
              Entry("quitstring", "Quitter", "Schließen"));
    // The start folder has no Languages folder here, so both files can only be found through the
    // installed pattern.
    testing::WorkingDirectory cwd(start());

    StringGroup group = MakeWindowDeclarations();
    EXPECT_EQ(TranslateStringGroup(group, ChooseTranslationPatterns(programFolder()), "de_AT", "de"), 2);
    // The country file has the last word: what it lacks falls back to the built-in text.
    EXPECT_EQ(group.current(Decl::quitstring), "Schließen");
    EXPECT_EQ(group.current(Decl::aboutstring), "À propos...");
}

TEST_F(ChooseTranslationPatternTest, EachFileIsTakenWhereItIsFound)
{
    struct Case {
        const char* what;
        std::vector<std::string> startFiles;     // codes with a file in the working folder's Languages
        std::vector<std::string> installedFiles; // codes with a file in the installed folder
        // Counts files, not strings: de followed by de_DE gives 2 although both set the same
        // string.
        int applied;
        std::string quit; // what the quit string becomes for de_DE
    };
    // The language file is applied before the country file, whichever folder holds them; the
    // folder order only decides between files of the same code. With de in both folders, one file
    // is applied and the text is "start de".
    const Case cases[] = {
        {"an empty Languages folder hides nothing", {}, {"de"}, 1, "installed de"},
        {"another language's file hides nothing", {"fr"}, {"de"}, 1, "installed de"},
        {"the working folder's file first", {"de"}, {"de"}, 1, "start de"},
        {"the country file last, from the installed folder", {"de"}, {"de_DE"}, 2, "installed de_DE"},
        {"the country file last, from the working folder", {"de_DE"}, {"de"}, 2, "start de_DE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each row keeps the files of earlier rows from being found.
        testing::TempDir fresh;
        // Created even when the row has no start files, which is what the first row relies on.
        std::filesystem::create_directories(fresh.path() / "start" / "Languages");
        std::filesystem::create_directories(fresh.path() / "prefix" / "bin");
        const std::string installed = "prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.";
        for (const std::string& code : c.startFiles)
            fresh.write("start/Languages/Corvane_vx." + code + ".po",
                        Entry("quitstring", "Quitter", ("start " + code).c_str()));
        for (const std::string& code : c.installedFiles)
            fresh.write(installed + code + ".po",
                        Entry("quitstring", "Quitter", ("installed " + code).c_str()));
        // Declared after fresh, so it is destroyed before the tree it points into.
        testing::WorkingDirectory cwd(fresh.path() / "start");

        StringGroup group = MakeWindowDeclarations();
        const std::vector<std::string> patterns = ChooseTranslationPatterns(fresh.path() / "prefix" / "bin");
        EXPECT_EQ(TranslateStringGroup(group, patterns, "de_DE", "de"), c.applied);
        EXPECT_EQ(group.current(Decl::quitstring), c.quit);
    }
}

TEST_F(ChooseTranslationPatternTest, ProgramFolderWithAccentsAndSpacesIsRead)
{
    // The u8 literal makes the path decode as UTF-8 instead of the platform's narrow encoding.
    const std::filesystem::path program =
        dir.path() / std::filesystem::path(u8"Modèles ferroviaires") / "bin";
    std::filesystem::create_directories(program);
    const std::filesystem::path installed =
        (program / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    std::filesystem::create_directories(installed);
    {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read.
        std::ofstream(installed / "Corvane_vx.nl.po", std::ios::binary)
            << Entry("quitstring", "Quitter", "Afsluiten");
    }

    StringGroup group = MakeWindowDeclarations();
    EXPECT_EQ(TranslateStringGroup(group, ChooseTranslationPatterns(program), "", "nl"), 1);
    EXPECT_EQ(group.current(Decl::quitstring), "Afsluiten");
}

} // namespace
} // namespace i18n
