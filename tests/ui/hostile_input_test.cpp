// Pastes and typing that once went wrong: long numbers read in part, a NUL that cut the error
// message, one regulator field's bad text blocking the other section. Driven through the window:
// mouse clicks on the window, keys to the window.
#include "main_form_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QTabBar>
#include <QTemporaryDir>
#include <QWindow>

#include <optional>

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void longPasteIsReadWhole();
    void nulInPasteReachesTheMessage();
    void regulatorSectionsStandApart();
    void regulatorSharedControlsReportTheFirstBadField();

private:
    QTemporaryDir m_workDir;
};

namespace {

QWindow* WindowOf(const MainFormFixture& f)
{
    return f.form->windowHandle();
}

void ClickAt(const MainFormFixture& f, QWidget* widget, QPoint inside)
{
    QTest::mouseClick(WindowOf(f), Qt::LeftButton, Qt::NoModifier, widget->mapTo(f.form.get(), inside));
}

// Clicks the tab that holds the control, then the control itself.
void ClickControl(const MainFormFixture& f, QWidget* control, std::optional<QPoint> inside = std::nullopt)
{
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int page = 0; page < tabs->count(); ++page) {
                if (tabs->widget(page)->isAncestorOf(control) && tabs->currentIndex() != page)
                    ClickAt(f, tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
            }
            break;
        }
    }
    ClickAt(f, control, inside.value_or(control->rect().center()));
}

// Clicks into the field, selects all and types the text as keys to the window.
void TypeText(const MainFormFixture& f, QWidget* field, const QString& text)
{
    ClickControl(f, field);
    QTest::keyClick(WindowOf(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(WindowOf(f), Qt::Key_Backspace);
    for (const QChar c : text)
        QTest::keyClick(WindowOf(f), c.toLatin1());
}

// Clicks into the field, selects all and pastes the text over it.
void PasteText(const MainFormFixture& f, QWidget* field, const QString& text)
{
    ClickControl(f, field);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(WindowOf(f), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(WindowOf(f), Qt::Key_V, Qt::ControlModifier);
}

void ClickCheckBox(const MainFormFixture& f, const char* name)
{
    QCheckBox* box = f.control<QCheckBox>(name);
    const bool before = box->isChecked();
    ClickControl(f, box, QPoint(8, box->height() / 2));
    QCOMPARE(box->isChecked(), !before);
}

// Opens the drop-down list with a click and picks the item below the current one.
void PickNextItem(const MainFormFixture& f, const char* name)
{
    QComboBox* list = f.combo(name);
    const int before = list->currentIndex();
    ClickControl(f, list);
    QTRY_VERIFY(QGuiApplication::focusWindow() && QGuiApplication::focusWindow() != WindowOf(f));
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
    QTRY_COMPARE(list->currentIndex(), before + 1);
}

const QString kVoltageError = QStringLiteral("\"abc\" is an invalid float");

} // namespace

void HostileInputTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void HostileInputTest::longPasteIsReadWhole()
{
    MainFormFixture f;
    // The exponent lies past the 32nd character: 10 m in HO is 114.9 mm.
    PasteText(f, f.edit("RealEdit"), QStringLiteral("1.000000000000000000000000000000e1"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("114.9"));
    // 33 zeros in front of 5 V.
    PasteText(f, f.edit("VoltageRegulEdit"), QString(33, QLatin1Char('0')) + QStringLiteral("5"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("750.00 Ω"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void HostileInputTest::nulInPasteReachesTheMessage()
{
    MainFormFixture f;
    const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    PasteText(f, f.edit("RealEdit"), pasted);
    QCOMPARE(f.edit("RealEdit")->text(), pasted);
    QCOMPARE(f.reporter.messages.size(), 1);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"%1\" is an invalid float").arg(pasted));
}

void HostileInputTest::regulatorSectionsStandApart()
{
    MainFormFixture f;
    PasteText(f, f.edit("VoltageRegulEdit"), QStringLiteral("abc"));
    QCOMPARE(f.reporter.messages, QStringList{kVoltageError});

    // Typing a current computes its section and brings up no box about the voltage.
    TypeText(f, f.edit("CurrentRegulEdit"), QStringLiteral("20"));
    QCOMPARE(f.edit("CurrentRegulEdit")->text(), QStringLiteral("20"));
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("68.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("18.4 mA"));
    ClickCheckBox(f, "CurrentRegulNormCheckBox");
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("62.7 Ω"));
    QCOMPARE(f.reporter.messages.size(), 1);
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("---"));

    // The voltage section's own check box tells of its bad text again.
    ClickCheckBox(f, "VoltageRegulNormCheckBox");
    QCOMPARE(f.reporter.messages, (QStringList{kVoltageError, kVoltageError}));

    // Mending the voltage computes it; then a bad current keeps the voltage section and its own
    // last results, and speaks only when the current field is edited.
    TypeText(f, f.edit("VoltageRegulEdit"), QStringLiteral("5"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("720.00 Ω"));
    QCOMPARE(f.reporter.messages.size(), 2);
    TypeText(f, f.edit("CurrentRegulEdit"), QStringLiteral("1..5"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1..5\" is an invalid float"));
    const qsizetype told = f.reporter.messages.size();
    // What "1." gave: 1 mA.
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("1.3 kΩ"));
    TypeText(f, f.edit("VoltageRegulEdit"), QStringLiteral("12"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("2.06 kΩ"));
    QCOMPARE(f.reporter.messages.size(), told);
}

void HostileInputTest::regulatorSharedControlsReportTheFirstBadField()
{
    MainFormFixture f;
    TypeText(f, f.edit("CurrentRegulEdit"), QStringLiteral("100"));
    PasteText(f, f.edit("VoltageRegulEdit"), QStringLiteral("abc"));
    QCOMPARE(f.reporter.messages, QStringList{kVoltageError});

    // Another regulator: the current section follows it, and the voltage's bad text is told once.
    PickNextItem(f, "RegulComboBox");
    QCOMPARE(f.labelText("CurrentRegulResistorUnitLabel"), QStringLiteral("56.0 Ω"));
    QCOMPARE(f.labelText("CurrentRegulUnitLabel2"), QStringLiteral("94.3 mA"));
    QCOMPARE(f.reporter.messages, (QStringList{kVoltageError, kVoltageError}));
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
