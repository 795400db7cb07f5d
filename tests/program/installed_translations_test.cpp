// The translations of an installed program: each file is looked for in the start folder's
// Languages folder, then in the installed one, so a Languages folder that happens to lie in the
// start folder hides only the files it holds. The program is copied into an installed tree of
// the test's own; the window title tells which file was read.
#include "program_testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class InstalledTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachFileIsLookedUp_data();
    void eachFileIsLookedUp();

private:
    QTemporaryDir m_root;
    QString m_program; // the copy in <root>/prefix/bin
};

namespace {

void WriteTitleFile(const QString& path, const QString& title)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#: declarations.mainformtitle\nmsgid \"Corvane.vx\"\nmsgstr \"" + title.toUtf8() + "\"\n");
}

QString WindowName(const QString& window)
{
    QProcess name;
    name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
    name.waitForFinished(5000);
    return QString::fromUtf8(name.readAllStandardOutput()).trimmed();
}

} // namespace

void InstalledTranslationsTest::initTestCase()
{
    if (const QByteArray missing = MissingForProgramTest({"xdotool"}); !missing.isEmpty())
        QSKIP(missing.constData());
    QVERIFY(m_root.isValid());
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("prefix/bin")));
    m_program = m_root.filePath(QStringLiteral("prefix/bin/corvane-vx"));
    QVERIFY(QFile::copy(QStringLiteral(CORVANE_PROGRAM), m_program));
    WriteTitleFile(m_root.filePath(QStringLiteral("prefix/share/corvane-vx/Languages/Corvane_vx.de.po")),
                   QStringLiteral("Installiert"));
}

void InstalledTranslationsTest::eachFileIsLookedUp_data()
{
    QTest::addColumn<QStringList>("startFiles"); // files in the start folder's Languages, with a title each
    QTest::addColumn<QString>("title");
    QTest::newRow("empty Languages folder") << QStringList() << QStringLiteral("Installiert");
    QTest::newRow("another language's file only")
        << QStringList{QStringLiteral("fr")} << QStringLiteral("Installiert");
    QTest::newRow("the language's file") << QStringList{QStringLiteral("de")} << QStringLiteral("Hier de");
    // The country file has the last word, wherever each file lies.
    QTest::newRow("the country's file")
        << QStringList{QStringLiteral("de_DE")} << QStringLiteral("Hier de_DE");
}

void InstalledTranslationsTest::eachFileIsLookedUp()
{
    QFETCH(QStringList, startFiles);
    QFETCH(QString, title);
    QTemporaryDir start;
    QTemporaryDir runtime;
    QVERIFY(start.isValid() && runtime.isValid());
    QVERIFY(QDir(start.path()).mkdir(QStringLiteral("Languages")));
    for (const QString& code : startFiles)
        WriteTitleFile(start.filePath(QStringLiteral("Languages/Corvane_vx.%1.po").arg(code)),
                       QStringLiteral("Hier ") + code);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(start.path());
    program.start(m_program, {});
    QVERIFY(program.waitForStarted());
    const bool shown = WaitForWindow(program.processId());
    const QStringList windows = WindowsOf(program.processId());
    const QString shownTitle = windows.isEmpty() ? QString() : WindowName(windows.first());
    program.kill();
    program.waitForFinished(5000);
    QVERIFY2(shown, program.readAllStandardError().constData());
    QCOMPARE(shownTitle, title);
}

QTEST_MAIN(InstalledTranslationsTest)
#include "installed_translations_test.moc"
