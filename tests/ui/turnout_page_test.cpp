// The "Aiguillage" page of the tools tab, chosen in the tools list of the main window and driven
// as Qt delivers a user's clicks and keys.
#include "main_form_fixture.h"

#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The main window with the "Aiguillage" tool chosen in its list.
struct TurnoutFixture : MainFormFixture {
    // findText gives -1 when the caption is missing, so the choice is read back. qFatal then ends
    // the run at once, as the accessors below would look for controls of a page that was not
    // chosen.
    explicit TurnoutFixture(calc::Separators separators = kFrenchSeparators) : MainFormFixture(separators)
    {
        QComboBox* tools = combo("ToolComboBox");
        PickItem(tools, tools->findText(QStringLiteral("Aiguillage")));
        if (tools->currentText() != QStringLiteral("Aiguillage"))
            qFatal("the tools list did not choose Aiguillage");
    }

    QLineEdit* value() const { return edit("TurnoutValueEdit"); }
    QComboBox* given() const { return combo("TurnoutGivenComboBox"); }
    // Angle, NMRA number and tangent.
    QStringList results() const
    {
        return {labelText("TurnoutAngleResultLabel"), labelText("TurnoutFrogNumberResultLabel"),
                labelText("TurnoutTangentResultLabel")};
    }
};

// Reads the text through the accessibility interface, which is what a screen reader gets, and not
// from the widget's own properties.
QString Accessible(QWidget* control, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

} // namespace

// Each test types one figure and chooses what it means from the list: an NMRA number, a 1:n
// tangent or an angle. The page then shows the same turnout in all three forms. The tests also
// expect the recorder to stay empty, or leave it unchecked where no handler could matter to them.
class TurnoutPageTest : public QObject {
    Q_OBJECT

private slots:
    void workedExamplesOfEachGiven();
    void outsideTheTurnoutsIsNone();
    void badTextIsTold();
    void listAndScreenReaderNames();
};

// The expected figures agree with angle = 2·atan(1/(2N)) for an NMRA number and atan(1/n) for a
// tangent. For N = 6 that is 2·atan(1/12) = 9.5273°, and 1/tan of that angle gives 1:5.96.
void TurnoutPageTest::workedExamplesOfEachGiven()
{
    TurnoutFixture f;
    QCOMPARE(f.given()->currentText(), QStringLiteral("Numéro NMRA (#N)"));
    QCOMPARE(f.results(), QStringList(3, QStringLiteral("---")));
    TypeInto(f.value(), QStringLiteral("6"));
    QCOMPARE(f.results(), (QStringList{"9,5273° (9° 31′ 38″)", "# 6,00", "1:5,96"}));
    // The same figure as a European 1:n is another turnout.
    PickItem(f.given(), 1);
    QCOMPARE(f.given()->currentText(), QStringLiteral("Tangente (1:n)"));
    // The 6 was not typed again: choosing another given recomputes from the text already in the
    // field.
    QCOMPARE(f.results(), (QStringList{"9,4623° (9° 27′ 44″)", "# 6,04", "1:6,00"}));
    TypeInto(f.value(), QStringLiteral("7.5"));
    // The point key types the decimal comma of the French settings.
    QCOMPARE(f.value()->text(), QStringLiteral("7,5"));
    QCOMPARE(f.results(), (QStringList{"7,5946° (7° 35′ 41″)", "# 7,53", "1:7,50"}));
    PickItem(f.given(), 2);
    TypeInto(f.value(), QStringLiteral("12"));
    QCOMPARE(f.results(), (QStringList{"12,0000° (12° 0′ 0″)", "# 4,76", "1:4,70"}));
    QCOMPARE(f.reporter.messages, QStringList());
}

void TurnoutPageTest::outsideTheTurnoutsIsNone()
{
    TurnoutFixture f(kPointSeparators);
    PickItem(f.given(), 2);
    const QStringList none(3, QStringLiteral("---"));
    // At 89.9999° the fraction is 3599.64 seconds, which rounds to 3600 and carries up to 90° 0′
    // 0″ instead of showing 59′ 60″. The value itself is still below 90, so it gives results,
    // while 90 does not. The closing 15 shows that results come back after refused values.
    const std::pair<QString, QStringList> cases[] = {
        {QStringLiteral("89.9999"), {"89.9999° (90° 0′ 0″)", "# 0.50", "1:0.00"}},
        {QStringLiteral("90"), none},
        {QStringLiteral("120"), none},
        {QStringLiteral("0"), none},
        {QStringLiteral("15"), {"15.0000° (15° 0′ 0″)", "# 3.80", "1:3.73"}},
    };
    for (const auto& [typed, shown] : cases) {
        TypeInto(f.value(), typed);
        QCOMPARE(f.results(), shown);
    }
    // An empty value empties the results.
    TypeInto(f.value(), QString());
    QCOMPARE(f.results(), none);
    QCOMPARE(f.reporter.messages, QStringList());
}

void TurnoutPageTest::badTextIsTold()
{
    TurnoutFixture f;
    // Searched for under this page, because other tool pages use the same object name for their
    // own problem line.
    auto* problem = f.control<QWidget>("TurnoutPage")->findChild<QLabel*>(QStringLiteral("ToolProblemLabel"));
    QVERIFY(problem);
    TypeInto(f.value(), QStringLiteral("8"));
    QCOMPARE(f.results(), (QStringList{"7,1527° (7° 9′ 10″)", "# 8,00", "1:7,97"}));
    // A pasted point is no number under French settings: told on the page, no result without it.
    PasteInto(f.value(), QStringLiteral("4.5"));
    // Pasting keeps the point, whereas typing would have turned it into a comma. The message
    // quotes the text as it stands, between no-break spaces, and ends with the field's caption.
    QCOMPARE(WholeResultText(*problem),
             QStringLiteral("«\u00a04.5\u00a0» n'est pas un nombre\u00a0: Valeur"));
    QVERIFY(Accessible(f.value(), QAccessible::Description).contains(UnreadableFieldNotice()));
    QCOMPARE(f.results(), QStringList(3, QStringLiteral("---")));
    // Choosing another given keeps telling it; a text that reads clears the line.
    PickItem(f.given(), 1);
    QVERIFY(!WholeResultText(*problem).isEmpty());
    PasteInto(f.value(), QStringLiteral("9"));
    QCOMPARE(WholeResultText(*problem), QString());
    // The 9 is read as 1:9, the given chosen while the text was still bad: atan(1/9) = 6.3402°.
    QCOMPARE(f.results(), (QStringList{"6,3402° (6° 20′ 25″)", "# 9,03", "1:9,00"}));
    QCOMPARE(f.reporter.messages, QStringList());
}

void TurnoutPageTest::listAndScreenReaderNames()
{
    TurnoutFixture f;
    QVERIFY(!f.given()->isEditable());
    QCOMPARE(f.given()->count(), 3);
    QCOMPARE(f.given()->itemText(1), QStringLiteral("Tangente (1:n)"));
    QCOMPARE(f.given()->itemText(2), QStringLiteral("Angle (°)"));
    QCOMPARE(Accessible(f.value(), QAccessible::Name), QStringLiteral("Valeur"));
    // Both conventions are told beside the field, the list and on the page.
    for (const QString& said :
         {Accessible(f.value(), QAccessible::Description), Accessible(f.given(), QAccessible::Description),
          f.labelText("TurnoutConventionsLabel")})
        QVERIFY2(said.contains(QStringLiteral("un #6 et un 1:6 ne sont pas le même aiguillage"),
                               Qt::CaseInsensitive),
                 qPrintable(said));
    // Gives the result labels real figures, so that the name checks below do not run on "---"
    // alone.
    TypeInto(f.value(), QStringLiteral("4"));
    const std::pair<const char*, QString> results[] = {
        {"TurnoutAngleResultLabel", QStringLiteral("Angle")},
        {"TurnoutFrogNumberResultLabel", QStringLiteral("Numéro NMRA")},
        {"TurnoutTangentResultLabel", QStringLiteral("Tangente")},
    };
    for (const auto& [name, caption] : results) {
        auto* label = f.control<QLabel>(name);
        // A result's accessible name is its value, so its caption can reach a screen reader only
        // through the label relation checked next.
        QCOMPARE(Accessible(label, QAccessible::Name), label->text());
        const auto relations = QAccessible::queryAccessibleInterface(label)->relations(QAccessible::Label);
        // The emptiness test comes first, since first() must not be called on an empty list.
        QVERIFY2(!relations.isEmpty() && relations.first().first->text(QAccessible::Name) == caption,
                 qPrintable(caption));
    }
    // Number 4 gives 2·atan(1/8) = 14.2500°, and the quarter degree is 15′.
    QCOMPARE(f.labelText("TurnoutAngleResultLabel"), QStringLiteral("14,2500° (14° 15′ 0″)"));
    QCOMPARE(f.labelText("TurnoutTangentResultLabel"), QStringLiteral("1:3,94"));
}

QTEST_MAIN(TurnoutPageTest)
#include "turnout_page_test.moc"
