// The Pente tab: ramp and helix frames and the clearance line, driven through the window as Qt
// delivers a user's clicks and keys.
#include "main_form_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>

// Drives the slope page of the main window with simulated clicks and keys, and compares the texts
// of its result labels with figures worked out by hand. Each test builds its own MainFormFixture,
// types into named fields, then reads the labels and the messages gathered by the fixture's
// reporter. The ramp and helix frames compute from their own fields, while the clearance line
// follows the scale list on the first tab. Expected texts depend on the separators given to the
// fixture: a decimal comma with kFrenchSeparators, a point without. initTestCase must come first,
// as it sets the working folder in which the windows are built.
class SlopeTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tabShowsWholeInTheWindow();
    void rampFrame();
    void helixFrameAndClearance();
    void badTextStaysInItsFrame();
    void tabOrderAndScreenReaderNames();

private:
    // Lives as long as the test object, because QTemporaryDir deletes its folder when destroyed
    // and the process works inside it.
    QTemporaryDir m_workDir;
};

// Qt Test runs this slot once before the others. The current folder belongs to the whole process,
// so the fixtures built later all start in this empty one and the French captions compared below
// are the built-in ones.
void SlopeTabTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

// Checks geometry rather than results: a caption, tab or frame that outgrows its place fails here,
// with the offending object's name or text in the message.
void SlopeTabTest::tabShowsWholeInTheWindow()
{
    MainFormFixture f;
    auto* tabs = f.control<QTabWidget>("PageControl");
    QCOMPARE(tabs->count(), 5);
    QCOMPARE(tabs->tabText(3), QStringLiteral("Régulateurs"));
    QCOMPARE(tabs->tabText(4), QStringLiteral("Pente"));
    // Every caption fits the bar at full width: no scroll buttons, no tab past the right edge.
    QTabBar* bar = tabs->tabBar();
    QVERIFY2(bar->sizeHint().width() <= bar->width(),
             qPrintable(QString::number(bar->sizeHint().width()) + QLatin1String(" > ") + QString::number(bar->width())));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(tabs->tabText(tab)));
        // Strictly wider than the text, so a tab squeezed down to its bare caption fails too.
        QVERIFY(bar->tabRect(tab).width() > bar->fontMetrics().horizontalAdvance(tabs->tabText(tab)));
    }
    // The tab's right edge is mapped to window coordinates, since a bar that holds all its tabs
    // could itself reach past the window.
    QVERIFY(bar->mapTo(f.form.get(), bar->tabRect(4).topRight()).x() < f.form->width());

    ShowTabOf(f.edit("RampHeightEdit"));
    // Each caption and result has room for its text (the widest results typed here), and each
    // frame lies inside the page.
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("100"));
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("10"));
    // 1 mm over 1000 cm is 0.1 / 1000, or 0.01 %, which gives the long "1 sur 10000.0" in the
    // result.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("1"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("1000"));
    PickItem(f.combo("ScaleComboBox"), 2); // II: the longest clearance line
    // The scale list sits on another tab, so the slope page is brought back before its widgets are
    // measured.
    ShowTabOf(f.edit("RampHeightEdit"));
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("0.01 % (0.1 ‰, 1 sur 10000.0)"));
    QWidget* page = f.control<QWidget>("SlopeTabSheet");
    // geometry() is relative to a widget's parent, so these checks compare like with like only
    // while the frames are direct children of the page and the controls direct children of their
    // frame.
    for (QGroupBox* frame : page->findChildren<QGroupBox*>()) {
        QVERIFY2(page->rect().contains(frame->geometry()), qPrintable(frame->objectName()));
        for (QWidget* control : frame->findChildren<QWidget*>()) {
            QVERIFY2(frame->rect().contains(control->geometry()), qPrintable(control->objectName()));
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
            }
        }
    }
}

// Heights are in mm and lengths in cm, so the height is divided by ten before the two are
// compared. The grade needs height and length, the needed length needs height and wanted grade,
// and a result shows "---" until its inputs are there.
void SlopeTabTest::rampFrame()
{
    MainFormFixture f(kFrenchSeparators);
    // Lambdas read the label anew at each call, so the same name gives the current text after
    // every key.
    const auto grade = [&] { return f.labelText("RampGradeResultLabel"); };
    const auto needed = [&] { return f.labelText("RampNeededLengthResultLabel"); };
    QCOMPARE(grade(), QStringLiteral("---"));
    QCOMPARE(needed(), QStringLiteral("---"));

    // 40 mm over 200 cm; the point key types the locale's comma, a letter is dropped.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("40"));
    QCOMPARE(grade(), QStringLiteral("---"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("2x00"));
    QCOMPARE(f.edit("RampLengthEdit")->text(), QStringLiteral("200"));
    QCOMPARE(grade(), QStringLiteral("2,00 % (20,0 ‰, 1 sur 50,0)"));
    TypeInto(f.edit("RampWantedGradeEdit"), QStringLiteral("2"));
    // 4 cm / 0.02 = 200 cm; the typed length plays no part in this result.
    QCOMPARE(needed(), QStringLiteral("200,0 cm"));
    // Each key recomputes: 35 mm over 95.2 cm, then 2.5 %.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("35"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("95.2"));
    QCOMPARE(f.edit("RampLengthEdit")->text(), QStringLiteral("95,2"));
    // 3.5 / 95.2 = 3.68 %, and 95.2 / 3.5 = 27.2.
    QCOMPARE(grade(), QStringLiteral("3,68 % (36,8 ‰, 1 sur 27,2)"));
    QCOMPARE(needed(), QStringLiteral("175,0 cm"));
    // The length field still has the focus from the typing above, so Home and the next key edit
    // it: "95,2" becomes "195,2" and the grade falls to 3.5 / 195.2 = 1.79 %.
    PressKey(f.form.get(), Qt::Key_Home);
    TypeKeys(f.form.get(), QStringLiteral("1"));
    QCOMPARE(f.edit("RampLengthEdit")->text(), QStringLiteral("195,2"));
    QCOMPARE(grade(), QStringLiteral("1,79 % (17,9 ‰, 1 sur 55,8)"));
    // A zero height empties both results.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("0"));
    QCOMPARE(grade(), QStringLiteral("---"));
    QCOMPARE(needed(), QStringLiteral("---"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void SlopeTabTest::helixFrameAndClearance()
{
    MainFormFixture f(kFrenchSeparators);
    const auto turn = [&] { return f.labelText("HelixTurnLengthResultLabel"); };
    const auto grade = [&] { return f.labelText("HelixGradeResultLabel"); };
    const auto radius = [&] { return f.labelText("HelixMinimumRadiusResultLabel"); };
    const auto clearance = [&] { return f.labelText("ClearanceResultLabel"); };

    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("53.05"));
    // 2π × 53.05 = 333.3 cm. The turn length needs the radius alone.
    QCOMPARE(turn(), QStringLiteral("333,3 cm"));
    QCOMPARE(grade(), QStringLiteral("---"));
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("100"));
    QCOMPARE(grade(), QStringLiteral("3,00 % (30,0 ‰, 1 sur 33,3)"));
    QCOMPARE(radius(), QStringLiteral("---"));
    TypeInto(f.edit("HelixMaximumGradeEdit"), QStringLiteral("3"));
    // The smallest radius comes from the rise and the maximum grade: 10 cm / (0.03 × 2π) = 53.05,
    // shown as 53,1.
    QCOMPARE(radius(), QStringLiteral("53,1 cm"));
    // 24 in and 4 in.
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("60.96"));
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("101.6"));
    // 10.16 cm over a turn of 2π × 60.96 = 383.0 cm.
    QCOMPARE(grade(), QStringLiteral("2,65 % (26,5 ‰, 1 sur 37,7)"));
    QCOMPARE(radius(), QStringLiteral("53,9 cm"));

    // The clearance follows the scale list of the first tab: HO from the start.
    QCOMPARE(clearance(), QStringLiteral("HO\u00a0: 59 mm, 65 mm sous caténaire"));
    PickItem(f.combo("ScaleComboBox"), 12);
    QCOMPARE(clearance(), QStringLiteral("N\u00a0: 33 mm, 37 mm sous caténaire"));
    PickItem(f.combo("ScaleComboBox"), 9); // OO, 1/76.2: not in the standard
    QCOMPARE(clearance(), QStringLiteral("---"));
    PickItem(f.combo("ScaleComboBox"), 2);
    QCOMPARE(clearance(), QStringLiteral("II\u00a0: 214 mm, 235 mm sous caténaire"));
    // The helix does not depend on the scale.
    QCOMPARE(grade(), QStringLiteral("2,65 % (26,5 ‰, 1 sur 37,7)"));
    QVERIFY(f.reporter.messages.isEmpty());
}

// An unreadable number holds back the results of its own frame only. Message counts are exact
// because a report is made for each key that leaves the frame with a bad text.
void SlopeTabTest::badTextStaysInItsFrame()
{
    MainFormFixture f(kFrenchSeparators);
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("40"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("200"));
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("53.05"));

    // A second comma: told once, on the key that made it; the results keep their texts.
    TypeInto(f.edit("RampWantedGradeEdit"), QStringLiteral("1..5"));
    QCOMPARE(f.reporter.messages.value(0), QStringLiteral("\"1,,\" is an invalid float"));
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("2,00 % (20,0 ‰, 1 sur 50,0)"));
    // "1" and "1," both read as 1 %, so 4 cm / 0.01 = 400 cm stays on show once the text turns
    // bad.
    QCOMPARE(f.labelText("RampNeededLengthResultLabel"), QStringLiteral("400,0 cm")); // from "1"
    QCOMPARE(f.reporter.messages.size(), 2); // "1,,5" too

    // The helix frame neither tells it nor stops.
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("100"));
    QCOMPARE(f.labelText("HelixGradeResultLabel"), QStringLiteral("3,00 % (30,0 ‰, 1 sur 33,3)"));
    QCOMPARE(f.reporter.messages.size(), 2);
    // A key in the ramp frame tells it again; mended, the frame computes.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("4"));
    QCOMPARE(f.reporter.messages.size(), 4); // Backspace on the selection, then "4"
    // The height is now 4, but the grade keeps its old text although its own two inputs are
    // readable: the bad wanted grade stops the whole frame.
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("2,00 % (20,0 ‰, 1 sur 50,0)"));
    TypeInto(f.edit("RampWantedGradeEdit"), QStringLiteral("1.5"));
    // With the text mended, the pending height counts at last: 0.4 / 200 = 0.20 %, and 0.4 / 0.015
    // = 26.7 cm.
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("0,20 % (2,0 ‰, 1 sur 500,0)"));
    QCOMPARE(f.labelText("RampNeededLengthResultLabel"), QStringLiteral("26,7 cm"));
}

void SlopeTabTest::tabOrderAndScreenReaderNames()
{
    MainFormFixture f;
    const char* const order[] = {"RampHeightEdit",  "RampLengthEdit",       "RampWantedGradeEdit",
                                 "HelixRadiusEdit", "HelixRisePerTurnEdit", "HelixMaximumGradeEdit"};
    ClickInto(f.edit(order[0]));
    // The focus is checked before each Tab, so the first round confirms the click and the later
    // ones the step just taken.
    for (const char* next : order) {
        QCOMPARE(QApplication::focusWidget(), f.edit(next));
        PressKey(f.form.get(), Qt::Key_Tab);
    }

    const auto name = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    const std::tuple<const char*, QString, QString> fields[] = {
        {"RampHeightEdit", QStringLiteral("Hauteur"), QStringLiteral("mm")},
        {"RampLengthEdit", QStringLiteral("Longueur"), QStringLiteral("cm")},
        {"RampWantedGradeEdit", QStringLiteral("Pente voulue"), QStringLiteral("%")},
        {"HelixRadiusEdit", QStringLiteral("Rayon"), QStringLiteral("cm")},
        {"HelixRisePerTurnEdit", QStringLiteral("Hauteur par tour"), QStringLiteral("mm")},
        {"HelixMaximumGradeEdit", QStringLiteral("Pente maximale"), QStringLiteral("%")},
    };
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(name(field), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Description), unit);
    }
    const std::pair<const char*, QString> results[] = {
        {"RampGradeResultLabel", QStringLiteral("Pente")},
        {"RampNeededLengthResultLabel", QStringLiteral("Longueur nécessaire")},
        {"HelixTurnLengthResultLabel", QStringLiteral("Longueur par tour")},
        {"HelixGradeResultLabel", QStringLiteral("Pente de l'hélice")},
        {"HelixMinimumRadiusResultLabel", QStringLiteral("Rayon minimal")},
        {"ClearanceResultLabel", QStringLiteral("Hauteur libre (NEM 102)")},
    };
    // One radius gives the turn length a real value, 2π × 10 = 62.8 cm, so the names are tested on
    // more than placeholders.
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("10"));
    for (const auto& [control, caption] : results) {
        QLabel* result = f.control<QLabel>(control);
        QStringList labels;
        for (const auto& relation : QAccessible::queryAccessibleInterface(result)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(caption), control);
        // A result is announced by its value, and its caption reaches the screen reader through
        // the label relation. A fixed accessible name on the label would hide the figure.
        QCOMPARE(name(result), result->text());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    QCOMPARE(name(f.control<QLabel>("HelixTurnLengthResultLabel")), QStringLiteral("62.8 cm"));
}

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(SlopeTabTest)
#include "slope_tab_test.moc"
