// The About window: its texts once activated, Enter and the close box, the link.
#include "app/forms/about_form.h"
#include "main_form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Qt Test runs initTestCase() first and then the other private slots, each building its own
// TAboutForm on the stack so that no window state passes between them. Tests that open the window
// go through a modal exec(), so whatever has to act on the open window must be queued before the
// call that blocks.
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
    void linkByKeyboard();
    void unopenedLinkIsTold();
    void failureKnownLaterIsTold();
    void linkInPaletteLinkColour();
    void accessibleNames();
    void aboutButtonShowsItModally();

private:
    // Becomes the current directory for the whole run; QTemporaryDir deletes it with its contents
    // when the test object is destroyed.
    QTemporaryDir m_workDir;
};

namespace {
// Runs `whileOpen` once the dialog is the active modal window, then returns exec()'s result.
int ExecAndThen(QDialog& dialog, std::function<void()> whileOpen)
{
    // The timer is queued before exec() because exec() blocks; its event loop is what runs the
    // lambda. The callback has to close the dialog, or exec() doesn't return. Capturing by
    // reference works because the caller's locals stay alive for as long as exec() blocks.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        whileOpen();
    });
    return dialog.exec();
}
} // namespace

void AboutFormTest::initTestCase()
{
    // Later tests compare the name label, the title of the warning box and the logo's accessible
    // name with this string, so it has to be set before any form is opened.
    QCoreApplication::setApplicationName(QStringLiteral("Corvane.vx"));
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void AboutFormTest::shape()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    // This test never opens the window, and the constructor alone creates no controls. Without
    // this call the findChild() lookups below would return null and be dereferenced.
    about.buildWidgets();
    QCOMPARE(about.size(), QSize(401, 273));
    // Equal minimum and maximum sizes mean the user can't resize the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.windowTitle(), QStringLiteral("À propos"));
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about.findChild<QPushButton*>(QStringLiteral("OkButton"))->isDefault());
    const QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
    QCOMPARE(link->text(), QString::fromLatin1(kHomePageUrl));
    QVERIFY(link->font().underline());
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    // Before the first activation the layout texts are still there.
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("ApplicationName"));
}

void AboutFormTest::controlsBuiltWhenFirstOpened()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    QVERIFY(about.findChildren<QWidget*>().isEmpty());
    QCOMPARE(about.size(), QSize(401, 273));
    QList<QPushButton*> shownButtons;
    // Opens the same object twice and notes the button's address each time. Index 0 then holds the
    // button from the first opening and index 1 the one from the second.
    for (int showing = 0; showing < 2; ++showing) {
        ExecAndThen(about, [&] {
            shownButtons.append(about.findChild<QPushButton*>(QStringLiteral("OkButton")));
            about.accept();
        });
    }
    // Built on the first opening, and the same controls ever after.
    QVERIFY(shownButtons.at(0) != nullptr);
    // Equal addresses show that the button was kept, and the count of one shows that the second
    // opening added no further set beside it.
    QCOMPARE(shownButtons.at(1), shownButtons.at(0));
    QCOMPARE(about.findChildren<QPushButton*>().size(), 1);
}

void AboutFormTest::textsWrittenOnActivation()
{
    i18n::StringGroup declarations = MakeWindowDeclarations();
    declarations.setCurrent(i18n::Decl::descriptionstring, "Rechner für den Modellbahnbau.");
    TAboutForm about(declarations, {});
    for (int showing = 0; showing < 2; ++showing) {
        // Reset for each showing, so that a pointer left from the first can't satisfy the check of
        // the second. The focus is read while the window is open, since closing it takes the focus
        // away; the labels live as long as the form and can be read afterwards.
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
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    // The key goes to the dialog itself and not to the button, so it is the dialog's
    // default-button handling that turns Return into Accepted.
    const int result = ExecAndThen(about, [&] { QTest::keyClick(&about, Qt::Key_Return); });
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

void AboutFormTest::closeBoxCancels()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    // QDialog treats a close request as a rejection, which sets this result apart from the
    // Accepted that Enter gives.
    const int result = ExecAndThen(about, [&] { about.close(); });
    QCOMPARE(result, int(QDialog::Rejected));
}

void AboutFormTest::linkOpensAndStays()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    QList<QUrl> opened;
    // The second constructor argument is the function the form calls to open an address. This one
    // only records the URL, so no browser starts; the owner and the failure callback are ignored
    // here.
    TAboutForm about(declarations, [&](const QUrl& url, QObject*, const auto&) { opened.append(url); });
    // Noted inside the callback but checked after exec(). A failing check macro returns only from
    // the function it stands in, here the lambda, and would skip the key press that closes the
    // window.
    bool stillOpen = false;
    const int result = ExecAndThen(about, [&] {
        const QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
        // The click is sent to the native window, so Qt itself finds the widget under the pointer
        // and applies its focus rules, as with a real mouse. mapTo() turns the centre of the label
        // into the dialog coordinates this needs.
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                          link->mapTo(&about, link->rect().center()));
        stillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
        // The click leaves the focus on OK, so Enter still closes the window.
        QTest::keyClick(about.windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromLatin1(kHomePageUrl))});
    QVERIFY(stillOpen);
    QCOMPARE(result, int(QDialog::Accepted));
}

void AboutFormTest::linkByKeyboard()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    QList<QUrl> opened;
    TAboutForm about(declarations, [&](const QUrl& url, QObject*, const auto&) { opened.append(url); });
    QStringList focusPath;
    QList<int> openedAfter;
    bool openAfterKeys = false;
    const auto focusName = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    const int result = ExecAndThen(about, [&] {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        focusPath << focusName();
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        focusPath << focusName();
        // Return, Space and the keypad's Enter are separate keys, and the last carries the keypad
        // modifier as a real keyboard sends it. The running total is noted after each, so a key
        // that did nothing or opened the address twice shows up at its own place in the list.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
            QTest::keyClick(about.windowHandle(), key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            openedAfter << int(opened.size());
        }
        // Return on the focused link must not reach the default button as well, which would have
        // closed the window by now.
        openAfterKeys = about.isVisible();
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        focusPath << focusName();
        QTest::keyClick(about.windowHandle(), Qt::Key_Return);
    });
    // OK first, the link after one Tab, and back; each key on the link opens the address once.
    QCOMPARE(focusPath, (QStringList{"OkButton", "UrlLabel", "OkButton"}));
    QCOMPARE(openedAfter, (QList<int>{1, 2, 3}));
    QVERIFY(openAfterKeys);
    // value(0) yields an empty QUrl when nothing was opened, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(opened.value(0), QUrl(QString::fromLatin1(kHomePageUrl)));
    QCOMPARE(result, int(QDialog::Accepted));
}

void AboutFormTest::unopenedLinkIsTold()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    int tries = 0;
    // Reports failure at once, from inside the click that follows the link. The reader of the
    // warning box therefore has to be queued before that click is sent.
    TAboutForm about(declarations, [&](const QUrl&, QObject*, const std::function<void()>& failed) {
        ++tries;
        failed();
    });
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextInteractionFlags interaction;
    QWidget* boxParent = nullptr;
    bool focusedText = false;
    QString copied;
    bool aboutStillOpen = false;
    const int result = ExecAndThen(about, [&] {
        // The box is modal over the About window; it is read and closed once it shows.
        QTimer::singleShot(0, &about, [&] {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            interaction = box->textInteractionFlags();
            boxParent = box->parentWidget();
            // Tab from OK to the text, which the keyboard selects and copies whole.
            QApplication::clipboard()->clear();
            QTest::keyClick(box->windowHandle(), Qt::Key_Tab);
            // In the message box the text is a QLabel and the buttons are not, so this cast
            // succeeds only if Tab landed on the text.
            focusedText = qobject_cast<QLabel*>(QApplication::focusWidget()) != nullptr;
            QTest::keyClick(box->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
            // Escape closes the message box alone; the About window has to become the active modal
            // window again before Return is sent to it.
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        });
        const QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                          link->mapTo(&about, link->rect().center()));
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        aboutStillOpen = about.isVisible();
        QTest::keyClick(about.windowHandle(), Qt::Key_Return);
    });
    QCOMPARE(tries, 1);
    QCOMPARE(text, QStringLiteral("Impossible d'ouvrir le navigateur.\nAdresse : https://corvane.example/"));
    QCOMPARE(title, QStringLiteral("Corvane.vx"));
    QCOMPARE(icon, QMessageBox::Warning);
    // The address can be selected and copied by hand, with the mouse or the keyboard.
    QVERIFY(interaction & Qt::TextSelectableByMouse);
    QVERIFY(interaction & Qt::TextSelectableByKeyboard);
    QVERIFY(focusedText);
    QCOMPARE(copied, text);
    QCOMPARE(boxParent, &about);
    QVERIFY(aboutStillOpen);
    QCOMPARE(result, int(QDialog::Accepted));
}

// The desktop's helper may report its failure after the click has returned (xdg-open is waited
// for without holding the window): the box comes then, over the About window while it is open and
// over the main window once it is closed.
void AboutFormTest::failureKnownLaterIsTold()
{
    // Declared before the form, so it is destroyed after it: the main form outlives the dialog
    // that was given it.
    MainFormFixture f;
    std::function<void()> reportFailure;
    QObject* context = nullptr;
    TAboutForm about(
        f.declarations,
        [&](const QUrl&, QObject* owner, std::function<void()> failed) {
            context = owner;
            // The callback is kept instead of called, so the test decides when the failure becomes
            // known: once while the window is open and once after it has closed.
            reportFailure = std::move(failed);
        },
        f.form.get());
    QStringList boxTexts;
    QList<QWidget*> boxParents;
    // Reads and closes the box the next report brings up.
    const auto readNextBox = [&] {
        // Must be queued before the report. The checks after the second report follow with no
        // event loop of the test's own, so the box has to be read and closed while reportFailure()
        // is still running.
        QTimer::singleShot(0, &about, [&] {
            QMessageBox* box = nullptr;
            QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
            boxTexts << box->text();
            boxParents << box->parentWidget();
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        });
    };
    // Both flags start at the value that fails the checks, so a callback that never ran can't pass
    // unnoticed.
    bool boxBeforeReport = true;
    bool aboutStillOpen = false;
    ExecAndThen(about, [&] {
        const QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
        QTest::mouseClick(about.windowHandle(), Qt::LeftButton, {},
                          link->mapTo(&about, link->rect().center()));
        boxBeforeReport = QApplication::activeModalWidget() != &about;
        QVERIFY(reportFailure);
        readNextBox();
        reportFailure();
        aboutStillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
        about.accept();
    });
    QVERIFY(!boxBeforeReport);
    QVERIFY(aboutStillOpen);
    QCOMPARE(context, &about);

    // exec() has returned, but the form object still exists, hidden, so the timer bound to it
    // still fires. This time the box must have the main form as its parent.
    readNextBox();
    reportFailure();
    const QString told =
        QStringLiteral("Impossible d'ouvrir le navigateur.\nAdresse : https://corvane.example/");
    QCOMPARE(boxTexts, (QStringList{told, told}));
    QCOMPARE(boxParents, (QList<QWidget*>{&about, f.form.get()}));
}

void AboutFormTest::linkInPaletteLinkColour()
{
    // A dark theme's palette: a fixed blue would hardly show on it.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0xff, 0xaa, 0x00));
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    about.setPalette(dark);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QLabel* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
    // RGB32 pixels are opaque, as is the value from QColor::rgb(), so the two can be compared
    // directly.
    const QImage drawn = link->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int linkColoured = 0;
    int blue = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // Only exact matches count, each adding 1; edge pixels blended with the background
            // drop out.
            linkColoured += pixel == QColor(0xff, 0xaa, 0x00).rgb();
            // Counts pixels where blue clearly dominates. Pure blue (0, 0, 255) gives 255 > 40 and
            // counts; the background (32, 32, 32) gives 32 > 104 and doesn't, nor does the link
            // colour, which has no blue at all.
            blue += qBlue(pixel) > 2 * qMax(qRed(pixel), qGreen(pixel)) + 40;
        }
    }
    // The underline alone runs the width of the text in the link colour.
    QVERIFY2(linkColoured >= link->width() / 2, qPrintable(QString::number(linkColoured)));
    QCOMPARE(blue, 0);
}

void AboutFormTest::accessibleNames()
{
    i18n::StringGroup declarations = MakeWindowDeclarations();
    declarations.setCurrent(i18n::Decl::descriptionstring, "Rechner für den Modellbahnbau.");
    QList<QUrl> opened;
    TAboutForm about(declarations, [&](const QUrl& url, QObject*, const auto&) { opened.append(url); });
    struct Seen {
        QAccessible::Role role;
        QString name;
        bool focusable;
    };
    QMap<QString, Seen> seen;
    QList<QUrl> openedByPress;
    ExecAndThen(about, [&] {
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        // A std::function, because the lambda has to call itself by name. It goes depth first
        // through the accessible tree and files each child under its object name; the root is not
        // entered, and of children sharing a name the last one stays.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child)
                    continue;
                seen.insert(child->object()->objectName(),
                            {child->role(), child->text(QAccessible::Name), bool(child->state().focusable)});
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(&about));
        // What a screen reader's "press" on the link does.
        QAccessibleInterface* link =
            QAccessible::queryAccessibleInterface(about.findChild<QLabel*>(QStringLiteral("UrlLabel")));
        if (link && link->actionInterface())
            link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Copied before the window closes, so the press must have opened the address by the time
        // doAction() returned.
        openedByPress = opened;
        about.accept();
    });

    const QList<std::tuple<QString, QAccessible::Role, QString>> expected{
        {"Logo", QAccessible::Graphic, "Logo Corvane.vx"},
        {"Label2", QAccessible::StaticText, "Corvane.vx"},
        {"Label3", QAccessible::StaticText, "1.1.0.0"},
        {"DescriptionLabel", QAccessible::StaticText, "Rechner für den Modellbahnbau."},
        {"UrlLabel", QAccessible::Link, QString::fromLatin1(kHomePageUrl)},
        {"OkButton", QAccessible::Button, "OK"},
    };
    for (const auto& [objectName, role, name] : expected) {
        // Checked before the lookups below, because operator[] on a QMap would insert a default
        // entry for a missing name.
        QVERIFY2(seen.contains(objectName), qPrintable(objectName));
        QCOMPARE(seen[objectName].role, role);
        QCOMPARE(seen[objectName].name, name);
    }
    // Whatever Tab can reach is announced with a name.
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        if (it->focusable)
            QVERIFY2(!it->name.trimmed().isEmpty(), qPrintable(it.key()));
    }
    QVERIFY(seen["UrlLabel"].focusable);
    QCOMPARE(openedByPress, QList<QUrl>{QUrl(QString::fromLatin1(kHomePageUrl))});
}

void AboutFormTest::aboutButtonShowsItModally()
{
    MainFormFixture f;
    TAboutForm about(f.declarations, {}, f.form.get());
    // Hands the dialog to the main form, whose button is to open it. The timer is queued ahead of
    // the click because a modal dialog holds the click until it is closed.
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
    // The result for 1 is still there after the dialog closes. Typing 2 then doubles it from 11.5
    // to 23.0, which shows that the main form takes input and calculates again.
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("2"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("23.0"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(AboutFormTest)
#include "about_form_test.moc"
