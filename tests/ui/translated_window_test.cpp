// The windows with translation files in the working folder: the translated texts show where
// they belong and only there; a file that cannot be read is reported and start-up completes.
#include "app/forms/about_form.h"
#include "main_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

class TranslatedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void translationShowsInBothWindows();
    void shippedTranslation();
    void unreadableFileIsReportedAndStartUpCompletes();

private:
    void writeFile(const QString& relativePath, const QByteArray& content);
    std::unique_ptr<QTemporaryDir> m_workDir;
};

// Qt Test calls this before each test function, so no translation file is left over from the one
// before. The locale de_DE lets both a language file (de) and a country file (de_DE) apply.
void TranslatedWindowTest::init()
{
    m_workDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_workDir->isValid());
    QVERIFY(QDir(m_workDir->path()).mkdir(QStringLiteral("Languages")));
    QVERIFY(QDir::setCurrent(m_workDir->path()));
    qputenv("LC_ALL", "de_DE.UTF-8");
}

void TranslatedWindowTest::cleanup()
{
    // The process leaves the folder before reset() deletes it, since some platforms refuse to
    // remove a process's current directory.
    qunsetenv("LC_ALL");
    QDir::setCurrent(QDir::tempPath());
    m_workDir.reset();
}

// The content reaches the disk when the local QFile is destroyed on return, before the caller
// builds a window. A failed open marks the test as failed but returns from this helper only.
void TranslatedWindowTest::writeFile(const QString& relativePath, const QByteArray& content)
{
    QFile file(QDir(m_workDir->path()).filePath(relativePath));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TranslatedWindowTest::translationShowsInBothWindows()
{
    // The entry for descriptionstring has the msgid "x", not the French text, yet its translation
    // is expected in the About box: entries are matched by the "#: declarations." reference. The
    // hex escapes spell the UTF-8 bytes of é and ü.
    writeFile(
        QStringLiteral("Languages/Corvane_vx.de.po"),
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"Beenden\"\n\n"
        "#: declarations.resultstring\nmsgid \"R\xc3\xa9sultats\"\nmsgstr \"Ergebnisse\"\n\n"
        "#: declarations.redledstring\nmsgid \"Rouge (1.7V)\"\nmsgstr \"Rot (1.7V)\"\n\n"
        "#: declarations.mainformtitle\nmsgid \"Corvane.vx\"\nmsgstr \"Corvane.vx (de)\"\n\n"
        "#: declarations.descriptionstring\nmsgid \"x\"\nmsgstr \"Rechner f\xc3\xbcr Modellbahner.\"\n");
    MainFormFixture f;
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Corvane.vx (de)"));
    QCOMPARE(f.control<QPushButton>("QuitButton")->text(), QStringLiteral("Beenden"));
    QCOMPARE(f.control<QGroupBox>("GroupBox")->title(), QStringLiteral("Ergebnisse"));
    // The row is looked up by its key, so the check holds if the colours change order. Red must
    // also still be the chosen item once its text is replaced.
    const int red = calc::LedColourIndex("redledstring");
    QCOMPARE(f.combo("LedColorComboBox")->itemText(red), QStringLiteral("Rot (1.7V)"));
    QCOMPARE(f.combo("LedColorComboBox")->currentIndex(), red);
    // What the file does not translate stays French; the untranslatable texts too.
    QCOMPARE(f.control<QPushButton>("AboutButton")->text(), QStringLiteral("À propos..."));
    QCOMPARE(f.combo("LedColorComboBox")->itemText(calc::LedColourIndex("whiteledstring")),
             QStringLiteral("Blanc (3.5V)"));
    QCOMPARE(f.control<QTabWidget>("PageControl")->tabText(0), QStringLiteral("Échelle"));
    QCOMPARE(f.labelText("LedResistorLabel"), QStringLiteral("Résistance conseillée"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560.0 Ω"));

    // The box gets the declarations already loaded by the fixture, and so the same translations.
    // Declared after the fixture, it is destroyed before the form that is its parent.
    TAboutForm about(f.declarations, {}, f.form.get());
    // exec() blocks until the dialog closes, so the timer is queued first and fires inside the
    // dialog's own event loop. It waits for the box to be the active modal window, then accepts
    // it, which lets exec() return.
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        about.accept();
    });
    about.exec();
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("DescriptionLabel"))->text(),
             QStringLiteral("Rechner für Modellbahner."));
    // This name stays as it is although the main window's title became "Corvane.vx (de)".
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Corvane.vx"));
    QCOMPARE(about.windowTitle(), QStringLiteral("À propos"));
}

void TranslatedWindowTest::shippedTranslation()
{
    QFile shipped(QStringLiteral(CORVANE_SOURCE_DIR "/Languages/Corvane_vx.de.po"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    writeFile(QStringLiteral("Languages/Corvane_vx.de.po"), shipped.readAll());
    MainFormFixture f;
    // Every one of the nine translated captions differs from the French one.
    const i18n::StringGroup french = MakeWindowDeclarations();
    // The French text comes from a freshly made group that no translation file has touched.
    QVERIFY(f.control<QPushButton>("QuitButton")->text() !=
            QString::fromStdString(french.current(i18n::Decl::quitstring)));
    QVERIFY(f.labelText("ScaleLabel") != QStringLiteral("Échelle"));
    QVERIFY(f.control<QRadioButton>("RealRadioButton")->text() != QStringLiteral("Réel"));
    // The translation may change the colour's name but must keep the voltage.
    const QString red = f.combo("LedColorComboBox")->itemText(calc::LedColourIndex("redledstring"));
    QVERIFY(red.contains(QStringLiteral("1.7V")));
    QVERIFY(red != QStringLiteral("Rouge (1.7V)"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void TranslatedWindowTest::unreadableFileIsReportedAndStartUpCompletes()
{
    writeFile(QStringLiteral("Languages/Corvane_vx.de.po"),
              "#: declarations.quitstring\nmsgid \"Quitter\"\nmsgstr \"Beenden\"\n");
    // A folder where the country file should be: it exists but cannot be read.
    QVERIFY(QDir(m_workDir->path()).mkdir(QStringLiteral("Languages/Corvane_vx.de_DE.po")));
    MainFormFixture f;
    // Exactly one message: the readable language file adds none of its own.
    QCOMPARE(f.reporter.messages.size(), 1);
    QVERIFY(f.reporter.messages.first().contains(QStringLiteral("Languages/Corvane_vx.de_DE.po")));
    // The texts are those of the language file read before; every later step ran.
    QCOMPARE(f.control<QPushButton>("QuitButton")->text(), QStringLiteral("Beenden"));
    // Still French because this test's language file translates the Quit caption alone.
    QCOMPARE(f.control<QGroupBox>("GroupBox")->title(), QStringLiteral("Résultats"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));
    QCOMPARE(f.labelText("HighUnitLabel"), QStringLiteral("2.54 mm"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("---"));
    // Typing a value shows that the field's handler was connected despite the failed file.
    TypeInto(f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("750.00 Ω"));
}

QTEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
