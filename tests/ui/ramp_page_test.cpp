// The "Rampe" page of the "Outils" tab, driven through the window as Qt delivers a user's clicks
// and keys.
#include "main_form_fixture.h"

#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

class RampPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gradeAndNeededLength();
    void badTextToldOnThePage();
    void longPasteRefusedAndTold();
    void screenReaderNames();

private:
    QTemporaryDir m_workDir;
};

namespace {

// Opens the tools tab on the ramp, which builds its page.
void ShowRamp(MainFormFixture& f) { PickItem(f.combo("ToolComboBox"), 0); }

} // namespace

void RampPageTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void RampPageTest::gradeAndNeededLength()
{
    MainFormFixture f(kFrenchSeparators);
    ShowRamp(f);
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
    QCOMPARE(needed(), QStringLiteral("200,0 cm"));
    // Each key recomputes: 35 mm over 95.2 cm, then 2.5 %.
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("35"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("95.2"));
    QCOMPARE(f.edit("RampLengthEdit")->text(), QStringLiteral("95,2"));
    QCOMPARE(grade(), QStringLiteral("3,68 % (36,8 ‰, 1 sur 27,2)"));
    QCOMPARE(needed(), QStringLiteral("175,0 cm"));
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

void RampPageTest::badTextToldOnThePage()
{
    MainFormFixture f(kFrenchSeparators);
    ShowRamp(f);
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("40"));
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("200"));
    QWidget* page = f.control<QWidget>("RampPage");
    const auto line = [&] {
        return WholeResultText(*page->findChild<QLabel*>(QStringLiteral("ToolProblemLabel")));
    };
    QCOMPARE(line(), QString());

    // A second comma: no box; the line says it, the field is marked and what needs it shows "---".
    QLineEdit* wanted = f.edit("RampWantedGradeEdit");
    TypeInto(wanted, QStringLiteral("1..5"));
    QVERIFY(f.reporter.messages.isEmpty());
    QCOMPARE(line(), QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Pente voulue"));
    QVERIFY(wanted->accessibleDescription().contains(UnreadableFieldNotice()));
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("2,00 % (20,0 ‰, 1 sur 50,0)"));
    QCOMPARE(f.labelText("RampNeededLengthResultLabel"), QStringLiteral("---"));

    // Another page, or the other tabs, neither tell it nor stop.
    PickItem(f.combo("ToolComboBox"), 1);
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("45"));
    QCOMPARE(f.labelText("HelixTurnLengthResultLabel"), QStringLiteral("282,7 cm"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("2"));

    // A key in the page keeps the line; mended, both go and the page computes.
    ShowRamp(f);
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("4"));
    QCOMPARE(line(), QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Pente voulue"));
    TypeInto(wanted, QStringLiteral("1.5"));
    QCOMPARE(line(), QString());
    QVERIFY(!wanted->accessibleDescription().contains(UnreadableFieldNotice()));
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("0,20 % (2,0 ‰, 1 sur 500,0)"));
    QCOMPARE(f.labelText("RampNeededLengthResultLabel"), QStringLiteral("26,7 cm"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void RampPageTest::longPasteRefusedAndTold()
{
    MainFormFixture f(kFrenchSeparators);
    ShowRamp(f);
    QLineEdit* height = f.edit("RampHeightEdit");
    TypeInto(f.edit("RampLengthEdit"), QStringLiteral("200"));
    TypeInto(height, QStringLiteral("40"));
    const auto line = [&] {
        return WholeResultText(
            *f.control<QWidget>("RampPage")->findChild<QLabel*>(QStringLiteral("ToolProblemLabel")));
    };
    // Ten thousand characters are taken and read whole: 4 followed by 9,999 zeros of decimals.
    const QString longest = QStringLiteral("4,") + QString(9998, QLatin1Char('0'));
    PasteInto(height, longest);
    QCOMPARE(height->text(), longest);
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("0,20 % (2,0 ‰, 1 sur 500,0)"));
    QCOMPARE(line(), QString());

    // One more is refused whole, never cut: the field keeps its text and the line says why.
    PasteInto(height, QStringLiteral("1,") + QString(1'000'000, QLatin1Char('3')));
    QCOMPARE(height->text(), longest);
    QCOMPARE(line(),
             QStringLiteral("Texte refusé, trop long (1000002 caractères, 10000 au plus)\u00a0: Hauteur"));
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("0,20 % (2,0 ‰, 1 sur 500,0)"));
    QVERIFY(f.reporter.messages.isEmpty());
    // The next change that reads clears it.
    TypeInto(height, QStringLiteral("40"));
    QCOMPARE(line(), QString());
    QCOMPARE(f.labelText("RampGradeResultLabel"), QStringLiteral("2,00 % (20,0 ‰, 1 sur 50,0)"));
}

void RampPageTest::screenReaderNames()
{
    MainFormFixture f;
    ShowRamp(f);
    const auto accessible = [](QWidget* control) { return QAccessible::queryAccessibleInterface(control); };
    const std::tuple<const char*, QString, QString> fields[] = {
        {"RampHeightEdit", QStringLiteral("Hauteur"), QStringLiteral("mm")},
        {"RampLengthEdit", QStringLiteral("Longueur"), QStringLiteral("cm")},
        {"RampWantedGradeEdit", QStringLiteral("Pente voulue"), QStringLiteral("%")},
    };
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(accessible(field)->text(QAccessible::Name), caption);
        QCOMPARE(accessible(field)->text(QAccessible::Description), unit);
    }
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("40"));
    TypeInto(f.edit("RampWantedGradeEdit"), QStringLiteral("2"));
    const std::pair<const char*, QString> results[] = {
        {"RampGradeResultLabel", QStringLiteral("Pente")},
        {"RampNeededLengthResultLabel", QStringLiteral("Longueur nécessaire")},
    };
    for (const auto& [control, caption] : results) {
        QLabel* result = f.control<QLabel>(control);
        QStringList labels;
        for (const auto& relation : accessible(result)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(caption), control);
        // Named by its value, selectable, and no stop in the tab order.
        QCOMPARE(accessible(result)->text(QAccessible::Name), result->text());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(accessible(f.control<QLabel>("RampNeededLengthResultLabel"))->text(QAccessible::Name),
             QStringLiteral("200.0 cm"));
}

QTEST_MAIN(RampPageTest)
#include "ramp_page_test.moc"
