#include "i18n/declarations.h"
#include "i18n/languages_folder.h"
#include "i18n/translation.h"

#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace i18n {
namespace {

std::string Entry(const char* name, const char* msgid, const char* msgstr)
{
    return std::string("#: declarations.") + name + "\nmsgid \"" + msgid + "\"\nmsgstr \"" + msgstr + "\"\n\n";
}

std::string Utf8(const std::filesystem::path& path)
{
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
        return (programFolder() / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    }
    std::string installedPattern() const { return Utf8(installedFolder() / "Corvane_vx.%s.po"); }

    void SetUp() override
    {
        std::filesystem::create_directories(start());
        std::filesystem::create_directories(programFolder());
    }

    testing::TempDir dir;
};

TEST_F(ChooseTranslationPatternTest, StartFolderFirstThenInstalledFolder)
{
    struct Case {
        const char* what;
        bool startHasFolder;
        bool startHasFileNamedLanguages;
        bool installed;
        bool expectInstalled;
    };
    const Case cases[] = {
        {"start folder's Languages/ only", true, false, false, false},
        {"both: the start folder wins", true, false, true, false},
        {"installed only", false, false, true, true},
        {"a file named Languages is no folder", false, true, true, true},
        {"neither: the usual relative pattern, which finds nothing", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDir fresh;
        const std::filesystem::path startFolder = fresh.path() / "start";
        const std::filesystem::path program = fresh.path() / "prefix" / "bin";
        std::filesystem::create_directories(startFolder);
        std::filesystem::create_directories(program);
        if (c.startHasFolder)
            std::filesystem::create_directories(startFolder / "Languages");
        if (c.startHasFileNamedLanguages)
            fresh.write("start/Languages", "not a folder");
        const std::filesystem::path installed =
            (program / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
        if (c.installed)
            std::filesystem::create_directories(installed);

        const std::string expected =
            c.expectInstalled ? Utf8(installed / "Corvane_vx.%s.po") : std::string(kTranslationPattern);
        EXPECT_EQ(ChooseTranslationPattern(startFolder, program), expected);
    }
}

TEST_F(ChooseTranslationPatternTest, InstalledFilesApplyInTheUsualOrderFromAnyFolder)
{
    dir.write("prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.de.po",
              Entry("quitstring", "Quitter", "Beenden") + Entry("aboutstring", "x", "Über..."));
    dir.write("prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.de_AT.po",
              Entry("quitstring", "Quitter", "Schließen"));
    testing::WorkingDirectory cwd(start());

    StringGroup group = MakeDeclarations();
    const std::string pattern = ChooseTranslationPattern(std::filesystem::current_path(), programFolder());
    EXPECT_EQ(TranslateStringGroup(group, pattern, "de_AT", "de"), 2);
    // The country file has the last word: what it lacks falls back to the built-in text.
    EXPECT_EQ(group.current(Decl::quitstring), "Schließen");
    EXPECT_EQ(group.current(Decl::aboutstring), "À propos...");
}

TEST_F(ChooseTranslationPatternTest, EmptyLanguagesFolderInStartFolderHidesInstalledOnes)
{
    dir.write("prefix/bin/" + std::string(kInstalledLanguagesFolder) + "/Corvane_vx.de.po",
              Entry("quitstring", "Quitter", "Beenden"));
    std::filesystem::create_directories(start() / "Languages");
    testing::WorkingDirectory cwd(start());

    StringGroup group = MakeDeclarations();
    const std::string pattern = ChooseTranslationPattern(std::filesystem::current_path(), programFolder());
    EXPECT_EQ(TranslateStringGroup(group, pattern, "de_DE", "de"), 0);
    EXPECT_EQ(group.current(Decl::quitstring), "Quitter");
}

TEST_F(ChooseTranslationPatternTest, ProgramFolderWithAccentsAndSpacesIsRead)
{
    const std::filesystem::path program = dir.path() / std::filesystem::path(u8"Modèles ferroviaires") / "bin";
    std::filesystem::create_directories(program);
    const std::filesystem::path installed =
        (program / std::filesystem::path(kInstalledLanguagesFolder)).lexically_normal();
    std::filesystem::create_directories(installed);
    {
        std::ofstream(installed / "Corvane_vx.nl.po", std::ios::binary) << Entry("quitstring", "Quitter", "Afsluiten");
    }

    StringGroup group = MakeDeclarations();
    EXPECT_EQ(TranslateStringGroup(group, ChooseTranslationPattern(start(), program), "", "nl"), 1);
    EXPECT_EQ(group.current(Decl::quitstring), "Afsluiten");
}

} // namespace
} // namespace i18n
