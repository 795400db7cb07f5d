/*
 * Fixes how a locale setting becomes the two codes used for translations: a language such as "fr"
 * and a language with country such as "fr_FR". The setting comes from a POSIX name, from a QLocale
 * or from the process environment, and each table row checks both codes. A name that cannot be
 * used must give two empty codes, not a partly cleaned one. The environment test changes the real
 * variables of the process, so a helper object puts each one back at the end of its row.
 */
#include "i18n/user_language.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace i18n {
namespace {

struct NameCase {
    const char* name;
    const char* language;
    const char* languageCountry;
};

TEST(LocaleCodes, FromPosixName)
{
    // The encoding after "." and the modifier after "@" are dropped, and the case is normalised,
    // so "FR_fr" gives "fr_FR". A language has two or three letters and a country two. One bad
    // part rejects the whole name: "es_419" gives not even "es".
    const NameCase rows[] = {
        {"fr_FR.UTF-8@euro", "fr", "fr_FR"},
        {"fr_FR", "fr", "fr_FR"},
        {"de", "de", ""},
        {"de.UTF-8", "de", ""},
        {"pt_PT.ISO-8859-1", "pt", "pt_PT"},
        {"sr_RS@latin", "sr", "sr_RS"},
        {"ast_ES.UTF-8", "ast", "ast_ES"},
        {"FR_fr", "fr", "fr_FR"},
        // Everything below names no file.
        {"", "", ""},
        {"C", "", ""},
        {"C.UTF-8", "", ""},
        {"POSIX", "", ""},
        {"../x", "", ""},
        {"..", "", ""},
        {"/etc/passwd", "", ""},
        {"fr_F1", "", ""},
        {"es_419", "", ""},
        {"fr_FR/../../x", "", ""},
        {"fr/../de", "", ""},
        {"fr_", "", ""},
        {"_FR", "", ""},
        {"fr_FRA", "", ""},
        {"fr_FR_x", "", ""},
        {"f", "", ""},
        {"fren", "", ""},
        {"fr FR", "", ""},
        {" fr", "", ""},
        {"fr%s", "", ""},
        {"fr\\FR", "", ""},
        {"\xC3\xA9t_FR", "", ""},
    };
    for (const auto& row : rows) {
        const LocaleCodes codes = LocaleCodesFromPosixName(row.name);
        EXPECT_EQ(codes.language, row.language) << '"' << row.name << '"';
        EXPECT_EQ(codes.languageCountry, row.languageCountry) << '"' << row.name << '"';
    }
}

TEST(LocaleCodes, FromQLocale)
{
    // Here a region without a two-letter code costs only the country: Spanish for Latin America
    // still gives "es", where the POSIX name "es_419" gives nothing.
    const struct {
        QLocale locale;
        const char* language;
        const char* languageCountry;
    } rows[] = {
        {QLocale(QLocale::French, QLocale::France), "fr", "fr_FR"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "pt", "pt_PT"},
        {QLocale(QLocale::German, QLocale::Switzerland), "de", "de_CH"},
        {QLocale(QLocale::Spanish, QLocale::LatinAmerica), "es", ""},
        {QLocale(QLocale::English, QLocale::World), "en", ""},
        {QLocale::c(), "", ""},
    };
    for (const auto& row : rows) {
        const LocaleCodes codes = LocaleCodesFromQLocale(row.locale);
        EXPECT_EQ(codes.language, row.language) << row.locale.name().toStdString();
        EXPECT_EQ(codes.languageCountry, row.languageCountry) << row.locale.name().toStdString();
    }
}

#if !defined(_WIN32) && !defined(__APPLE__)

// Sets or clears one environment variable for the life of the object.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : m_name(name)
    {
        // The old value is copied before set() runs, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name))
            m_previous = old;
        set(value);
    }
    // A variable that did not exist before is removed again, not left behind empty.
    ~EnvironmentVariable() { set(m_previous ? m_previous->c_str() : nullptr); }
    // A copy would restore the variable a second time, at a moment of its own.
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const char* value)
    {
        // Null means unset and "" means set but empty; the rows below need both.
        if (value)
            setenv(m_name, value, 1);
        else
            unsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<std::string> m_previous;
};

TEST(LocaleCodes, ReadFromEnvironmentLikeGettext)
{
    // The first non-empty value of LC_ALL, LC_MESSAGES and LANG decides, even when it is unusable:
    // with LC_ALL "C" and LANG "fr_FR.UTF-8" both codes stay empty. An empty value counts as
    // unset, so the second row falls through to "nl_BE".
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* languageCountry;
    } rows[] = {
        {"de_AT.UTF-8", "nl_BE.UTF-8", "fr_FR.UTF-8", "de", "de_AT"},
        {"", "nl_BE.UTF-8", "fr_FR.UTF-8", "nl", "nl_BE"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr", "fr_FR"},
        {nullptr, "", "it", "it", ""},
        {"C", nullptr, "fr_FR.UTF-8", "", ""},
        {nullptr, "../../tmp/x", "fr_FR.UTF-8", "", ""},
        {nullptr, nullptr, nullptr, "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& row : rows) {
        // The three objects must be named variables that live to the end of the row, since
        // ReadLocaleCodes has to run while all of them are in force.
        EnvironmentVariable lcAll("LC_ALL", row.lcAll);
        EnvironmentVariable lcMessages("LC_MESSAGES", row.lcMessages);
        EnvironmentVariable lang("LANG", row.lang);
        const auto show = [](const char* v) { return v ? '"' + std::string(v) + '"' : std::string("unset"); };
        SCOPED_TRACE("LC_ALL=" + show(row.lcAll) + " LC_MESSAGES=" + show(row.lcMessages) +
                     " LANG=" + show(row.lang));
        const LocaleCodes codes = ReadLocaleCodes();
        EXPECT_EQ(codes.language, row.language);
        EXPECT_EQ(codes.languageCountry, row.languageCountry);
    }
}

#endif

} // namespace
} // namespace i18n
