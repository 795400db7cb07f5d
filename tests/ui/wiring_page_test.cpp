// The "Câblage" page of the tools tab, built on its own as the tools list builds it, with the
// window's error guard, separators and key rule, and driven through its window as Qt delivers a
// user's clicks and keys.
#include "main_form_fixture.h"

#include "app/tools/tool_page.h"
#include "app/tools/tool_table.h"
#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"
#include "calculators/scales.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <memory>

namespace {

// Finds the tool by its caption, so a reordered table does not break the fixture. The loop goes by
// reference because the function returns a reference to the table's row, not to a local copy.
const ToolRow& WiringRow()
{
    for (const ToolRow& tool : kTools) {
        // Comparing through string_view compares the characters, not two pointers.
        if (tool.caption == std::string_view("Câblage"))
            return tool;
    }
    qFatal("no Câblage row in the tools table");
}

// A shown page with what the main window lends it: its guard reporting to a recorder, the
// separators of the test, and the key rule of the numeric fields.
struct WiringPageFixture {
    // Builds the page without the main window. Both callbacks capture this and read the fixture's
    // members each time they run, so the fixture has to stay where it was constructed while the
    // page lives.
    explicit WiringPageFixture(calc::Separators separators = kPointSeparators) : current(separators)
    {
        // Runs a page's handler under RunGuarded with the recorder as its reporter, so a test can
        // check afterwards that nothing was reported. The object passed along is not used here.
        const auto guard = [this](QObject*, const std::function<void()>& handler) {
            RunGuarded(reporter, handler);
        };
        // With no parent the page is a window of its own, owned by the unique_ptr alone.
        page.reset(BuildToolPage(WiringRow(), MakeToolContext(guard, [this] { return current; }),
                                 calc::kDefaultScale, nullptr));
        page->show();
        // Activation is asynchronous on many platforms. The tests check the focus widget and send
        // keys, both of which need an active window, hence the wait.
        QApplication::setActiveWindow(page.get());
        if (!QTest::qWaitForWindowActive(page.get()))
            qFatal("the page did not become active");
    }

    template <typename T>
    T* control(const char* name) const
    {
        // A missing name ends the run here with that name in the message, instead of giving
        // callers a null pointer.
        T* found = page->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QComboBox* sections() const { return control<QComboBox>("SectionComboBox"); }
    QString result(const char* name) const { return control<QLabel>(name)->text(); }
    // What the page's own line says, whole, as a screen reader reads it.
    QString problem() const
    {
        // The accessible name is compared with the line's whole text on each read, so a test that
        // asks for the problem also checks what a screen reader says.
        auto* line = control<QLabel>("ToolProblemLabel");
        const QString name = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
        if (name != WholeResultText(*line))
            qFatal("the problem line reads \"%s\" to a screen reader", qPrintable(name));
        return name;
    }

    calc::Separators current;
    RecordingReporter reporter;
    // Declared last so that it is destroyed first: the page's callbacks refer to the two members
    // above it.
    std::unique_ptr<ToolPage> page;
};

QString Name(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

QString Description(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
}

// The names of what labels a control for a screen reader (its label, whose buddy it is).
QStringList LabelledBy(QWidget* control)
{
    QStringList names;
    const auto relations = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    for (const auto& [other, relation] : relations)
        names.append(other->text(QAccessible::Name));
    return names;
}

} // namespace

// The first four tests drive the page alone through WiringPageFixture, covering figures, keys,
// unreadable text and accessibility. The last one opens it in the main window, where the room is
// limited and the texts must still fit. Rows of the section list are picked by index, and
// listRowsAndScreenReaderNames pins several of those positions.
class WiringPageTest : public QObject {
    Q_OBJECT

private slots:
    void workedExampleThenOtherSections();
    void keysFollowTheLocaleAndEachKeyRecomputes();
    void badTextIsToldOnThePage();
    void listRowsAndScreenReaderNames();
    void wholeInItsPlaceInTheToolsTab();
};

void WiringPageTest::workedExampleThenOtherSections()
{
    WiringPageFixture f(kFrenchSeparators);
    // These read the labels anew at each call, so they can be reused after every change.
    const auto resistance = [&] { return f.result("LoopResistanceResultLabel"); };
    const auto drop = [&] { return f.result("VoltageDropResultLabel"); };
    const auto length = [&] { return f.result("LengthForDropResultLabel"); };
    const auto section = [&] { return f.result("SectionForDropResultLabel"); };
    const auto shortCircuit = [&] { return f.result("ShortCircuitResultLabel"); };
    const auto advice = [&] { return f.result("WiringAdviceResultLabel"); };
    QCOMPARE(f.sections()->currentText(), QStringLiteral("1,5 mm²"));
    QCOMPARE(resistance(), QStringLiteral("---"));
    QCOMPARE(section(), QStringLiteral("---"));

    TypeInto(f.edit("LengthEdit"), QStringLiteral("10"));
    // Length and the section already chosen are enough for the resistance.
    QCOMPARE(resistance(), QStringLiteral("0,230 Ω"));
    QCOMPARE(drop(), QStringLiteral("---"));
    TypeInto(f.edit("CurrentEdit"), QStringLiteral("5"));
    QCOMPARE(drop(), QStringLiteral("1,15 V")); // no voltage yet: the volts alone
    QCOMPARE(advice(), QStringLiteral("---"));
    TypeInto(f.edit("VoltageEdit"), QStringLiteral("15"));
    QCOMPARE(drop(), QStringLiteral("1,15 V (7,7 %)"));
    QCOMPARE(length(), QStringLiteral("---"));
    // The current is the voltage over the loop resistance, 15 V / 0.23 Ω.
    QCOMPARE(shortCircuit(), QStringLiteral("65,2 A"));
    TypeInto(f.edit("AllowedDropEdit"), QStringLiteral("0.5"));
    QCOMPARE(length(), QStringLiteral("4,3 m")); // exactly 4.35, a greatest length rounds down
    // 2·10·5/(58·0.5) = 3.448 mm², shown rounded up. The rows in brackets are the next ones large
    // enough of each kind: 4 mm², and AWG 10, since AWG 12 has about 3.31 mm².
    QCOMPARE(section(), QStringLiteral("3,45 mm² (4 mm², AWG 10)"));
    QCOMPARE(advice(),
             QStringLiteral(
                 "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"));
    // The 65.2 A at the far end is well above the 5 A cut-off, so that half of the advice turns to
    // "conforme" while the drop still fails.
    TypeInto(f.edit("CutOffCurrentEdit"), QStringLiteral("5"));
    QCOMPARE(
        advice(),
        QStringLiteral("Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme"));

    // Picked from the list: 2.5 mm², then AWG 14, then back to the top of the list.
    PickItem(f.sections(), 7);
    QCOMPARE(f.sections()->currentText(), QStringLiteral("2,5 mm²"));
    QCOMPARE(resistance(), QStringLiteral("0,138 Ω"));
    QCOMPARE(drop(), QStringLiteral("0,69 V (4,6 %)"));
    QCOMPARE(length(), QStringLiteral("7,2 m")); // exactly 7.25
    PickItem(f.sections(), 13);
    QCOMPARE(f.sections()->currentText(), QStringLiteral("AWG 14"));
    QCOMPARE(resistance(), QStringLiteral("0,166 Ω"));
    QCOMPARE(drop(), QStringLiteral("0,83 V (5,5 %)"));
    QCOMPARE(length(), QStringLiteral("6,0 m"));
    // Unchanged from the 1.5 mm² case: the needed section depends on length, current and allowed
    // drop, not on the row chosen.
    QCOMPARE(section(), QStringLiteral("3,45 mm² (4 mm², AWG 10)"));
    // 4 mm²: both checks pass.
    PickItem(f.sections(), 8);
    QCOMPARE(resistance(), QStringLiteral("0,086 Ω"));
    QCOMPARE(drop(), QStringLiteral("0,43 V (2,9 %)"));
    QCOMPARE(length(), QStringLiteral("11,6 m"));
    QCOMPARE(shortCircuit(), QStringLiteral("174,0 A"));
    // The drop of 0.43 V is within 0.5 V and 174 A is above the 5 A cut-off. With both checks
    // passed, the advice shrinks to one word.
    QCOMPARE(advice(), QStringLiteral("Conforme"));

    // A longer run needs more than the largest row of either kind.
    TypeInto(f.edit("LengthEdit"), QStringLiteral("20"));
    // Twice the length needs twice the section, 6.90 mm². That is past the last row of each kind,
    // so the text says "au-delà" and names that row.
    QCOMPARE(section(), QStringLiteral("6,90 mm² (au-delà de 4 mm², au-delà de AWG 10)"));

    // A thin wire over a long run: both checks fail.
    PickItem(f.sections(), 0);
    // The results are read after all five fields are typed, so the mixed states in between do not
    // matter.
    const std::pair<const char*, const char*> thin[] = {{"LengthEdit", "30"},
                                                        {"CurrentEdit", "1"},
                                                        {"VoltageEdit", "12"},
                                                        {"AllowedDropEdit", "1"},
                                                        {"CutOffCurrentEdit", "3"}};
    for (const auto& [field, text] : thin)
        TypeInto(f.edit(field), QString::fromLatin1(text));
    QCOMPARE(resistance(), QStringLiteral("7,389 Ω"));
    QCOMPARE(drop(), QStringLiteral("7,39 V (61,6 %)"));
    // The two limits round in opposite directions, each towards the cautious side: the length 4.06
    // m goes down to 4.0, and the section 1.034 mm² goes up to 1.04.
    QCOMPARE(length(), QStringLiteral("4,0 m"));
    QCOMPARE(section(), QStringLiteral("1,04 mm² (1,5 mm², AWG 16)"));
    // 12 V / 7.389 Ω is 1.6 A, below the 3 A cut-off, so a short at the far end would not trip it.
    QCOMPARE(shortCircuit(), QStringLiteral("1,6 A"));
    QCOMPARE(advice(),
             QStringLiteral("Chute de tension au-dessus de la chute admise ; court-circuit au bout sous "
                            "le courant de coupure"));
    QCOMPARE(f.problem(), QString());
    QVERIFY(f.reporter.messages.isEmpty());
}

void WiringPageTest::keysFollowTheLocaleAndEachKeyRecomputes()
{
    WiringPageFixture f;
    // A letter is dropped; the comma key types the locale's point.
    TypeInto(f.edit("LengthEdit"), QStringLiteral("8x,7"));
    QCOMPARE(f.edit("LengthEdit")->text(), QStringLiteral("8.7"));
    TypeInto(f.edit("CurrentEdit"), QStringLiteral("5"));
    TypeInto(f.edit("AllowedDropEdit"), QStringLiteral("1"));
    // 2·8.7·5/(58·1) is exactly 1.5 mm², and a row equal to the need is accepted. The computed
    // figure follows the point separator while the row's name keeps its comma, being the same text
    // as in the list.
    QCOMPARE(f.result("SectionForDropResultLabel"), QStringLiteral("1.50 mm² (1,5 mm², AWG 14)"));
    QCOMPARE(f.result("VoltageDropResultLabel"), QStringLiteral("1.00 V"));
    // One more digit at the end: a hair past the row, the next one.
    PressKey(f.page.get(), Qt::Key_Tab, Qt::ShiftModifier);
    // Three steps back from the allowed drop: voltage, current, length.
    PressKey(f.page.get(), Qt::Key_Tab, Qt::ShiftModifier);
    PressKey(f.page.get(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.edit("LengthEdit"));
    // Tabbing into a line edit selects its text, so typing at once would replace it. End drops the
    // selection and puts the cursor after the 7.
    PressKey(f.page.get(), Qt::Key_End);
    TypeKeys(f.page.get(), QStringLiteral("001"));
    QCOMPARE(f.edit("LengthEdit")->text(), QStringLiteral("8.7001"));
    // The need is now 1.50002 mm². Rounded to nearest it would read 1.50 beside a 2.5 mm² row, so
    // rounding up keeps the figure and the row consistent.
    QCOMPARE(f.result("SectionForDropResultLabel"),
             QStringLiteral("1.51 mm² (2,5 mm², AWG 14)")); // rounded up
    // A zero current empties what needs it, the resistance stays.
    TypeInto(f.edit("CurrentEdit"), QStringLiteral("0"));
    // A zero current counts as no usable value: the drop shows "---", not 0.00 V.
    QCOMPARE(f.result("VoltageDropResultLabel"), QStringLiteral("---"));
    QCOMPARE(f.result("LengthForDropResultLabel"), QStringLiteral("---"));
    QCOMPARE(f.result("SectionForDropResultLabel"), QStringLiteral("---"));
    QCOMPARE(f.result("LoopResistanceResultLabel"), QStringLiteral("0.200 Ω"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void WiringPageTest::badTextIsToldOnThePage()
{
    WiringPageFixture f(kFrenchSeparators);
    TypeInto(f.edit("LengthEdit"), QStringLiteral("10"));
    TypeInto(f.edit("CurrentEdit"), QStringLiteral("5"));
    TypeInto(f.edit("AllowedDropEdit"), QStringLiteral("0.5"));
    // All fields but the voltage are filled, so whatever goes missing below is due to that one.
    TypeInto(f.edit("CutOffCurrentEdit"), QStringLiteral("5"));

    // A second comma in the voltage: no box; the line names it, the field is marked, and what
    // needs the voltage shows "---" while the rest stays.
    QLineEdit* voltage = f.edit("VoltageEdit");
    // Each point key types a comma here, so the field ends up holding "1,,5".
    TypeInto(voltage, QStringLiteral("1..5"));
    QVERIFY(f.reporter.messages.isEmpty());
    QCOMPARE(f.problem(), QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Tension"));
    QVERIFY(Description(voltage).contains(UnreadableFieldNotice()));
    // An unreadable voltage acts like an absent one: the volts stay and the percentage goes.
    QCOMPARE(f.result("VoltageDropResultLabel"), QStringLiteral("1,15 V"));
    QCOMPARE(f.result("ShortCircuitResultLabel"), QStringLiteral("---"));
    QCOMPARE(f.result("LengthForDropResultLabel"), QStringLiteral("4,3 m"));
    QCOMPARE(f.result("WiringAdviceResultLabel"),
             QStringLiteral(
                 "Chute de tension au-dessus de la chute admise ; coupure au court-circuit non vérifiée"));
    // Another control changes: the line and the mark stay while the text does not read.
    PickItem(f.sections(), 8);
    // The page recomputes with the new section even though one field is still unreadable.
    QCOMPARE(f.result("LoopResistanceResultLabel"), QStringLiteral("0,086 Ω"));
    QCOMPARE(f.problem(), QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Tension"));
    // A pasted text with a point is no number under French settings.
    PasteInto(f.edit("CurrentEdit"), QStringLiteral("2.5"));
    // The current comes first although the voltage went bad before it: the line follows the order
    // of the fields, not of the mistakes.
    QCOMPARE(f.problem(),
             QStringLiteral("«\u00a02.5\u00a0» n'est pas un nombre\u00a0: Courant ; «\u00a01,,5\u00a0» "
                            "n'est pas un nombre\u00a0: Tension"));
    QCOMPARE(f.result("VoltageDropResultLabel"), QStringLiteral("---"));
    // Needs neither of the two unreadable fields, so it stays.
    QCOMPARE(f.result("LoopResistanceResultLabel"), QStringLiteral("0,086 Ω"));
    // Mended, both go.
    PasteInto(f.edit("CurrentEdit"), QStringLiteral("2,5"));
    TypeInto(voltage, QStringLiteral("15"));
    QCOMPARE(f.problem(), QString());
    QVERIFY(!Description(voltage).contains(UnreadableFieldNotice()));
    QVERIFY(!Description(f.edit("CurrentEdit")).contains(UnreadableFieldNotice()));
    // The 4 mm² row picked while the text was bad is in force: 0.0862 Ω · 2.5 A = 0.22 V, which is
    // 1.4 % of 15 V.
    QCOMPARE(f.result("VoltageDropResultLabel"), QStringLiteral("0,22 V (1,4 %)"));
    QCOMPARE(f.result("WiringAdviceResultLabel"), QStringLiteral("Conforme"));
    QVERIFY(f.reporter.messages.isEmpty());
}

// Pins the list's rows, the Tab order and what a screen reader is told about each control.
void WiringPageTest::listRowsAndScreenReaderNames()
{
    WiringPageFixture f;
    QComboBox* list = f.sections();
    QVERIFY(!list->isEditable());
    // Rows 0 to 8 are in mm² and rows 9 to 15 are AWG sizes. The indexes passed to PickItem in the
    // other tests rely on this layout.
    QCOMPARE(list->count(), 16);
    QCOMPARE(list->itemText(0), QStringLiteral("0,14 mm²"));
    QCOMPARE(list->itemText(8), QStringLiteral("4 mm²"));
    QCOMPARE(list->itemText(9), QStringLiteral("AWG 22"));
    QCOMPARE(list->itemText(15), QStringLiteral("AWG 10"));

    // Tab order: the list, then the five fields in the order they are read.
    const char* const order[] = {"SectionComboBox", "LengthEdit",      "CurrentEdit",
                                 "VoltageEdit",     "AllowedDropEdit", "CutOffCurrentEdit"};
    // The list is reached by stepping back from the length field, since a click on a combo box
    // would open its popup.
    ClickInto(f.edit("LengthEdit"));
    PressKey(f.page.get(), Qt::Key_Tab, Qt::ShiftModifier);
    for (const char* next : order) {
        // Focus is checked before each Tab, so the last Tab leaves the final field without a check
        // of where it goes.
        QCOMPARE(QApplication::focusWidget(), f.control<QWidget>(next));
        PressKey(f.page.get(), Qt::Key_Tab);
    }

    const QString leftOut = f.control<QLabel>("LeftOutLabel")->text();
    QVERIFY(leftOut.contains(QStringLiteral("rails")));
    QVERIFY(leftOut.contains(QStringLiteral("courts-circuits")));
    QVERIFY(LabelledBy(list).contains(QStringLiteral("Section")));
    // The list has no unit, so its description is just the note on what the page leaves out. The
    // fields put their unit in front of that same note.
    QCOMPARE(Description(list), leftOut);
    const std::tuple<const char*, QString, QString> fields[] = {
        {"LengthEdit", QStringLiteral("Longueur aller"),
         QStringLiteral("m, de la centrale ou du booster au feeder le plus éloigné")},
        {"CurrentEdit", QStringLiteral("Courant"), QStringLiteral("A")},
        {"VoltageEdit", QStringLiteral("Tension"), QStringLiteral("V")},
        {"AllowedDropEdit", QStringLiteral("Chute admise"), QStringLiteral("V")},
        {"CutOffCurrentEdit", QStringLiteral("Courant de coupure"),
         QStringLiteral("A, où la centrale ou le booster coupe")},
    };
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(Name(field), caption);
        QCOMPARE(Description(field), unit + QStringLiteral(". ") + leftOut);
    }

    // A length alone fills the resistance and leaves the other results at "---", so the name check
    // covers both kinds of text.
    TypeInto(f.edit("LengthEdit"), QStringLiteral("10"));
    const std::pair<const char*, QString> results[] = {
        {"LoopResistanceResultLabel", QStringLiteral("Résistance de la boucle")},
        {"VoltageDropResultLabel", QStringLiteral("Chute de tension")},
        {"LengthForDropResultLabel", QStringLiteral("Longueur pour la chute admise")},
        {"SectionForDropResultLabel", QStringLiteral("Section pour la chute admise")},
        {"ShortCircuitResultLabel", QStringLiteral("Court-circuit au bout")},
        {"WiringAdviceResultLabel", QStringLiteral("Avis")},
    };
    for (const auto& [control, caption] : results) {
        auto* label = f.control<QLabel>(control);
        QVERIFY2(LabelledBy(label).contains(caption), qPrintable(caption));
        // The value is the label's accessible name and the caption comes as a relation. Input
        // fields differ: their name is the caption itself.
        QCOMPARE(Name(label), label->text());
        // Lets a user select a result in order to copy it.
        QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    QCOMPARE(Name(f.control<QLabel>("LoopResistanceResultLabel")), QStringLiteral("0.230 Ω"));
}

void WiringPageTest::wholeInItsPlaceInTheToolsTab()
{
    // In the main window, chosen from the tools list, with the longest results a user meets.
    MainFormFixture f(kFrenchSeparators);
    ShowTabOf(f.combo("ToolComboBox"));
    // Picked by position, then the caption is checked, so a reordered tools table fails here and
    // not further down.
    PickItem(f.combo("ToolComboBox"), 2);
    QCOMPARE(f.combo("ToolComboBox")->currentText(), QStringLiteral("Câblage"));
    auto* page = f.control<QWidget>("WiringPage");
    QVERIFY(page->isVisible());
    TypeInto(f.edit("LengthEdit"), QStringLiteral("30"));
    TypeInto(f.edit("CurrentEdit"), QStringLiteral("6"));
    TypeInto(f.edit("VoltageEdit"), QStringLiteral("18"));
    TypeInto(f.edit("AllowedDropEdit"), QStringLiteral("1"));
    TypeInto(f.edit("CutOffCurrentEdit"), QStringLiteral("10"));
    PickItem(f.combo("SectionComboBox"), 2);
    // The computed drop is not capped at the supply: 18.26 V out of 18 V is shown as 101.4 %. That
    // also makes this text one of the longer ones.
    QCOMPARE(f.labelText("VoltageDropResultLabel"), QStringLiteral("18,26 V (101,4 %)"));
    QCOMPARE(f.labelText("SectionForDropResultLabel"),
             QStringLiteral("6,21 mm² (au-delà de 4 mm², au-delà de AWG 10)"));
    QCOMPARE(f.labelText("WiringAdviceResultLabel"),
             QStringLiteral(
                 "Chute de tension au-dessus de la chute admise ; court-circuit au bout sous le courant "
                 "de coupure"));
    QVERIFY(f.reporter.messages.isEmpty());

    auto* stack = f.control<QStackedWidget>("ToolStack");
    // A page's geometry is in the coordinates of its parent, the stack, so it can be compared with
    // the stack's own rectangle directly.
    QVERIFY(stack->rect().contains(page->geometry()));
    // The search is recursive, so widgets nested inside others are measured too.
    for (QWidget* control : page->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        // A nested widget's position is relative to its own parent. Mapping it to the page puts
        // all rectangles in one coordinate system.
        const QRect inPage(control->mapTo(page, QPoint(0, 0)), control->size());
        QVERIFY2(page->rect().contains(inPage), qPrintable(control->objectName()));
        auto* label = qobject_cast<QLabel*>(control);
        // A label can lie inside the page and still cut its text short, so the text's width is
        // measured as well. Word-wrapped labels are left out because their text may run over
        // several lines.
        if (label && !label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->objectName() + QLatin1Char(' ') + label->text()));
    }
}

QTEST_MAIN(WiringPageTest)
#include "wiring_page_test.moc"
