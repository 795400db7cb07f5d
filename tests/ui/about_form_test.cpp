// The About window: its texts once activated, Enter and the close box, the link.
#include "app/about_form.h"
#include "main_form_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

class AboutFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shape();
    void controlsBuiltWhenFirstOpened();
    void textsWrittenOnActivation();
    void enterCloses();
    void closeBoxCancels();
    void linkOpensAndStays();
    void aboutButtonShowsItModally();

private:
    QTemporaryDir m_workDir;
};

namespace {
// Runs `whileOpen` once the dialog is the active modal window, then returns exec()'s result.
int ExecAndThen(QDialog& dialog, std::function<void()> whileOpen)
{
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        whileOpen();
    });
    return dialog.exec();
}
} // namespace

void AboutFormTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void AboutFormTest::shape()
{
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    about.buildWidgets();
    QCOMPARE(about.size(), QSize(401, 273));
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.windowTitle(), QStringLiteral("À propos"));
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about.findChild<QPushButton*>(QStringLiteral("OkButton"))->isDefault());
    const QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
    QCOMPARE(link->text(), QString::fromLatin1(kHomePageUrl));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Before the first activation the layout texts are still there.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("ApplicationName"));
}

void AboutFormTest::controlsBuiltWhenFirstOpened()
{
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    QVERIFY(about.findChildren<QWidget*>().isEmpty());
    QCOMPARE(about.size(), QSize(401, 273));
    QList<QPushButton*> shownButtons;
    for (int showing = 0; showing < 2; ++showing) {
        ExecAndThen(about, [&] {
            shownButtons.append(about.findChild<QPushButton*>(QStringLiteral("OkButton")));
            about.accept();
        });
    }
    // Built on the first opening, and the same controls ever after.
    QVERIFY(shownButtons.at(0) != nullptr);
    QCOMPARE(shownButtons.at(1), shownButtons.at(0));
    QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
}

void AboutFormTest::textsWrittenOnActivation()
{
    i18n::StringGroup declarations = i18n::MakeDeclarations();
    declarations.setCurrent(i18n::Decl::descriptionstring, "Rechner für den Modellbahnbau.");
    TAboutForm about(declarations, {});
    for (int showing = 0; showing < 2; ++showing) {
        QWidget* focused = nullptr;
        ExecAndThen(about, [&] {
            QTRY_VERIFY(QApplication::focusWidget() != nullptr);
            focused = QApplication::focusWidget();
            about.accept();
        });
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Corvane.vx"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("1.1.0.0"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("DescriptionLabel"))->text(),
                 QStringLiteral("Rechner für den Modellbahnbau."));
        QCOMPARE(focused, about.findChild<QPushButton*>(QStringLiteral("OkButton")));
    }
}

void AboutFormTest::enterCloses()
{
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    const int result = ExecAndThen(about, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

void AboutFormTest::closeBoxCancels()
{
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    const int result = ExecAndThen(about, [&] { about.close(); });
    QCOMPARE(result, int(QDialog::Rejected));
}

void AboutFormTest::linkOpensAndStays()
{
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    QList<QUrl> opened;
    TAboutForm about(declarations, [&](const QUrl& url) { opened.append(url); });
    bool stillOpen = false;
    ExecAndThen(about, [&] {
        QTest::mouseClick(about.findChild<QLabel*>(QStringLiteral("UrlLabel")), Qt::LeftButton);
        stillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.accept();
    });
    QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(kHomePageUrl))});
    QVERIFY(stillOpen);
}

void AboutFormTest::aboutButtonShowsItModally()
{
    MainFormFixture f;
    TAboutForm about(f.declarations, {}, f.form.get());
    f.form->setAboutForm(&about);
    TypeInto(f.edit("RealEdit"), QStringLiteral("1"));
    bool modal = false;
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        modal = true;
        QTest::keyClick(&about, Qt::Key_Return);
    });
    QTest::mouseClick(f.control<QPushButton>("AboutButton"), Qt::LeftButton);
    QVERIFY(modal);
    QVERIFY(!about.isVisible());
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("2"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("23.0"));
}

QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
