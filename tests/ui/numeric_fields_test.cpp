// What typing and pasting do in the five numeric fields, whatever tab they are on: the key filter
// (the locale's decimal mark, letters dropped, shortcuts and input methods left alone), pasted
// texts read whole, and bad or huge texts reaching the error report.
#include "main_form_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QRadioButton>
#include <QTemporaryDir>

class NumericFieldsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keyFilter_data();
    void keyFilter();
    void keyFilterAfterTab();
    void keyFilterWithListOpen();
    void keyFilterOnInputMethodText_data();
    void keyFilterOnInputMethodText();
    void keyFilterLeavesShortcutsAndNavigation();

    void longPasteIsReadWhole();
    void pastePastTheLineLimit_data();
    void pastePastTheLineLimit();
    void nulInPasteReachesTheMessage();
    void pastedMarksAreDropped_data();
    void pastedMarksAreDropped();
    void badPasteQuotesWhatTheFieldShows();
    void hugeExponentIsReported();
    void badTextReachesErrorReport();
    void regionalSettingsChange();

private:
    QTemporaryDir m_workDir;
};

void NumericFieldsTest::initTestCase()
{
    // An empty working folder: no translation files, the built-in texts.
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void NumericFieldsTest::keyFilter_data()
{
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << false << "0123456789"
                            << "0123456789";
    QTest::newRow("point") << false << "6.95"
                           << "6.95";
    QTest::newRow("comma becomes point") << false << "6,95"
                                         << "6.95";
    QTest::newRow("letter dropped") << false << "1a2"
                                    << "12";
    QTest::newRow("letters minus blank plus e dropped") << false << "1a-b +e2"
                                                        << "12";
    QTest::newRow("two separators typed") << false << "1..2"
                                          << "1..2";
    QTest::newRow("French point becomes comma") << true << "6.95"
                                                << "6,95";
    QTest::newRow("French comma") << true << "2,5"
                                  << "2,5";
    QTest::newRow("French letter dropped") << true << "1a2"
                                           << "12";
    QTest::newRow("French letters dropped") << true << "x9y"
                                            << "9";
}

// The rule holds in each of the five numeric fields, whatever widget holds the line edit.
void NumericFieldsTest::keyFilter()
{
    QFETCH(bool, french);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainFormFixture f(french ? kFrenchSeparators : kPointSeparators);
    for (const char* name :
         {"RealEdit", "LedVoltageComboBox", "VoltageRegulEdit", "CurrentRegulEdit", "ReduceEdit"}) {
        QWidget* field = f.control<QWidget>(name);
        if (field == f.edit("ReduceEdit"))
            ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
        TypeInto(field, typed);
        QVERIFY2(FieldText(field) == shown,
                 qPrintable(QStringLiteral("%1 shows %2").arg(name, FieldText(field))));
    }
    // Only "1.." and "1..2" are no numbers; no other text may reach the error report.
    for (const QString& message : std::as_const(f.reporter.messages))
        QVERIFY2(message.startsWith(QStringLiteral("\"1..")), qPrintable(message));

    // Backspace still deletes; Enter is no character of a number.
    PressKey(f.form.get(), Qt::Key_Backspace);
    QCOMPARE(f.edit("ReduceEdit")->text(), shown.chopped(1));
    PressKey(f.form.get(), Qt::Key_Return);
    QCOMPARE(f.edit("ReduceEdit")->text(), shown.chopped(1));
}

// Reaching a field with the keyboard selects its text; what is typed then goes through the rule.
void NumericFieldsTest::keyFilterAfterTab()
{
    MainFormFixture f(kFrenchSeparators);
    auto* lowConsumption = f.control<QCheckBox>("LedLPCheckBox");
    ClickButton(lowConsumption);
    ClickButton(lowConsumption);
    QCOMPARE(QApplication::focusWidget(), lowConsumption);
    PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.combo("LedVoltageComboBox"));
    TypeKeys(f.form.get(), QStringLiteral("6.95"));
    QCOMPARE(f.combo("LedVoltageComboBox")->currentText(), QStringLiteral("6,95"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("270,0 Ω"));

    // In the regulator tab the current field follows its check box in the tab order.
    auto* currentE24 = f.control<QCheckBox>("CurrentRegulNormCheckBox");
    ClickButton(currentE24);
    ClickButton(currentE24);
    PressKey(f.form.get(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.edit("CurrentRegulEdit"));
    TypeKeys(f.form.get(), QStringLiteral("1a2.5"));
    QCOMPARE(f.edit("CurrentRegulEdit")->text(), QStringLiteral("12,5"));
    QVERIFY(f.reporter.messages.isEmpty());
}

// With the supply list dropped down, keys go to the list; whatever reaches the field then is
// still filtered, and a picked item is taken as it is.
void NumericFieldsTest::keyFilterWithListOpen()
{
    MainFormFixture f(kFrenchSeparators);
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("6"));
    PressKey(f.form.get(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QTest::qWaitFor([supply] { return supply->view()->isVisible(); }));
    TypeKeys(f.form.get(), QStringLiteral("1a.5"));
    PressKey(f.form.get(), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([supply] { return !supply->view()->isVisible(); }));
    QVERIFY2(!supply->currentText().contains(QLatin1Char('a')) &&
                 !supply->currentText().contains(QLatin1Char('.')),
             qPrintable(supply->currentText()));
    TypeKeys(f.form.get(), QStringLiteral("b.5"));
    QVERIFY2(supply->currentText().endsWith(QStringLiteral(",5")), qPrintable(supply->currentText()));
    QVERIFY(f.reporter.messages.isEmpty());

    PickItem(supply, 3);
    QCOMPARE(supply->currentText(), QStringLiteral("8"));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("330,0 Ω"));
}

void NumericFieldsTest::keyFilterOnInputMethodText_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keypad decimal key") << "."
                                        << "5,";
    QTest::newRow("digit") << "7"
                           << "57";
    QTest::newRow("dead key and letter") << QStringLiteral("ê") << "5";
    QTest::newRow("several characters") << "1.a5"
                                        << "51,5";
}

// Text composed by an input method is typed text too. It goes, as Qt sends it, to the focus
// object; for the supply field that is the list, which passes it on to its line edit.
void NumericFieldsTest::keyFilterOnInputMethodText()
{
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    MainFormFixture f(kFrenchSeparators);
    for (const char* name : {"RealEdit", "LedVoltageComboBox", "VoltageRegulEdit", "CurrentRegulEdit"}) {
        QWidget* field = f.control<QWidget>(name);
        TypeInto(field, QStringLiteral("5"));
        QInputMethodEvent composing(QStringLiteral("^"), {});
        QApplication::sendEvent(QGuiApplication::focusObject(), &composing);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
        QVERIFY2(FieldText(field) == shown,
                 qPrintable(QStringLiteral("%1 shows %2").arg(name, FieldText(field))));
    }
    QVERIFY(f.reporter.messages.isEmpty());
}

void NumericFieldsTest::keyFilterLeavesShortcutsAndNavigation()
{
    MainFormFixture f(kFrenchSeparators);
    QWidget* window = f.form.get();
    QLineEdit* edit = f.edit("VoltageRegulEdit");
    TypeInto(edit, QStringLiteral("125"));
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Period);
    QCOMPARE(edit->text(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_Home);
    PressKey(window, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral(",25"));
    PressKey(window, Qt::Key_Z, Qt::ControlModifier); // undo
    QCOMPARE(edit->text(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_End);
    PressKey(window, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("1,2"));

    // Copy from one field and paste into another with the keyboard.
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,2"));
    QLineEdit* current = f.edit("CurrentRegulEdit");
    ClickInto(current);
    PressKey(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(current->text(), QStringLiteral("1,2"));

    // A paste is not typed: the filter does not see it, the reading rule does.
    QApplication::clipboard()->setText(QStringLiteral("2.5"));
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(current->text(), QStringLiteral("2.5"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"2.5\" is an invalid float"));

    // The same keys in the supply field, which sits inside a list.
    QComboBox* supply = f.combo("LedVoltageComboBox");
    TypeInto(supply, QStringLiteral("125"));
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Left);
    PressKey(window, Qt::Key_Period);
    QCOMPARE(supply->currentText(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_Home);
    PressKey(window, Qt::Key_Delete);
    QCOMPARE(supply->currentText(), QStringLiteral(",25"));
    PressKey(window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(supply->currentText(), QStringLiteral("1,25"));
    PressKey(window, Qt::Key_A, Qt::ControlModifier);
    PressKey(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1,25"));
}

void NumericFieldsTest::longPasteIsReadWhole()
{
    MainFormFixture f;
    // The exponent lies past the 32nd character: 10 m in HO is 114.9 mm.
    PasteInto(f.edit("RealEdit"), QStringLiteral("1.000000000000000000000000000000e1"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("114.9"));
    // 33 zeros in front of 5 V.
    PasteInto(f.edit("VoltageRegulEdit"), QString(33, QLatin1Char('0')) + QStringLiteral("5"));
    QCOMPARE(f.labelText("VoltageRegulResistorUnitLabel"), QStringLiteral("750.00 Ω"));
    QVERIFY(f.reporter.messages.isEmpty());
}

// Past a line edit's default limit of 32767 characters the whole text is still read, never a part.
void NumericFieldsTest::pastePastTheLineLimit_data()
{
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("shown"); // 10 s at HO
    const QString zeros = QString(32766, QLatin1Char('0'));
    // The exponent starts at the 32767th character, the last one a line edit takes by default.
    QTest::newRow("exponent past the default limit")
        << zeros + QStringLiteral("1e3") << QStringLiteral("313.2 km/h");
    QTest::newRow("digits past the default limit")
        << zeros + QStringLiteral("100") << QStringLiteral("31.3 km/h");
    // Far past it, and a text that is no number there: the error names it, nothing is read.
    QTest::newRow("100000 characters")
        << QString(99997, QLatin1Char('0')) + QStringLiteral("1e3") << QStringLiteral("313.2 km/h");
    QTest::newRow("letter past the default limit") << zeros + QStringLiteral("1x") << QString();
}

void NumericFieldsTest::pastePastTheLineLimit()
{
    QFETCH(QString, distance);
    QFETCH(QString, shown);
    MainFormFixture f;
    QLineEdit* distanceEdit = f.edit("DistanceEdit");
    PasteInto(f.edit("TimeEdit"), QStringLiteral("10"));
    PasteInto(distanceEdit, QStringLiteral("1"));
    const QString before = f.labelText("RealSpeedResultLabel");
    QCOMPARE(before, QStringLiteral("0.3 km/h"));

    PasteInto(distanceEdit, distance);
    if (shown.isEmpty()) {
        // The error box (its quote is cut to 32 characters), and the result as it was before.
        QVERIFY(!f.reporter.messages.isEmpty());
        for (const QString& message : f.reporter.messages)
            QCOMPARE(message, QStringLiteral("\"%1\" is an invalid float").arg(distance.left(32)));
        QCOMPARE(f.labelText("RealSpeedResultLabel"), before);
    } else {
        QCOMPARE(f.labelText("RealSpeedResultLabel"), shown);
        QVERIFY(f.reporter.messages.isEmpty());
    }
    QCOMPARE(distanceEdit->text(), distance);
}

void NumericFieldsTest::nulInPasteReachesTheMessage()
{
    MainFormFixture f;
    const QString pasted = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    PasteInto(f.edit("RealEdit"), pasted);
    QCOMPARE(f.edit("RealEdit")->text(), pasted);
    QCOMPARE(f.reporter.messages.size(), 1);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"%1\" is an invalid float").arg(pasted));
}

namespace {

// Every text the window shows, by control: two windows that show the same read the same.
QStringList WindowTexts(const MainFormFixture& f)
{
    QStringList texts;
    for (const QLabel* label : f.form->findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const QLineEdit* edit : f.form->findChildren<QLineEdit*>())
        texts << edit->objectName() + QLatin1Char('=') + edit->text();
    return texts;
}

} // namespace

// Tabs and the invisible direction marks of a paste (a spreadsheet cell, a right-to-left page)
// are dropped as typing drops them: the field shows the number the right way round, and reads it.
void NumericFieldsTest::pastedMarksAreDropped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("left-to-right marks") << "RealEdit" << QStringLiteral("\u200e1.5\u200e") << "1.5";
    QTest::newRow("right-to-left override") << "RealEdit" << QStringLiteral("\u202e12.5\u202c") << "12.5";
    QTest::newRow("right-to-left mark and embedding")
        << "VoltageRegulEdit" << QStringLiteral("\u200f\u202b9\u202a") << "9";
    QTest::newRow("isolates") << "DistanceEdit" << QStringLiteral("\u2067250\u2069\u2066\u2068") << "250";
    QTest::newRow("left-to-right override in the supply list")
        << "LedVoltageComboBox" << QStringLiteral("\u202d9\u202c") << "9";
    QTest::newRow("tabs around and inside") << "CurrentRegulEdit" << QStringLiteral("\t1\t5\t") << "15";
}

void NumericFieldsTest::pastedMarksAreDropped()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    MainFormFixture marked;
    QWidget* markedField = marked.control<QWidget>(qPrintable(field));
    PasteInto(markedField, pasted);
    QCOMPARE(FieldText(markedField), shown);
    QVERIFY2(marked.reporter.messages.isEmpty(), qPrintable(marked.reporter.messages.join('\n')));

    // The window reads it as the clean paste.
    MainFormFixture clean;
    PasteInto(clean.control<QWidget>(qPrintable(field)), shown);
    QCOMPARE(WindowTexts(marked), WindowTexts(clean));
}

void NumericFieldsTest::badPasteQuotesWhatTheFieldShows()
{
    MainFormFixture f;
    // Reversed on screen, "1x" would read "x1", and a message quoting the marks would turn too.
    PasteInto(f.edit("RealEdit"), QStringLiteral("\u202e1x\u202c\t"));
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("1x"));
    QCOMPARE(f.reporter.messages, QStringList{QStringLiteral("\"1x\" is an invalid float")});
}

void NumericFieldsTest::hugeExponentIsReported()
{
    MainFormFixture f;
    // Only a paste can bring an exponent; the result has no finite value.
    PasteInto(f.combo("LedVoltageComboBox"), QStringLiteral("1e4931"));
    QCOMPARE(f.combo("LedVoltageComboBox")->currentText(), QStringLiteral("1e4931"));
    QCOMPARE(f.reporter.messages.size(), 1);
    QVERIFY(!f.reporter.messages.last().contains(QLatin1String("invalid float")));
    QCOMPARE(f.labelText("LedResistorUnitLabel"), QStringLiteral("560.0 Ω"));

    f.edit("RealEdit")->setText(QStringLiteral("1e5000"));
    QCOMPARE(f.reporter.messages.size(), 2);
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("0.0"));

    // Nothing shown ever reads "nan" or "inf".
    for (const QLabel* label : f.form->findChildren<QLabel*>()) {
        QVERIFY(!label->text().contains(QLatin1String("nan"), Qt::CaseInsensitive));
        QVERIFY(!label->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
    }
}

void NumericFieldsTest::badTextReachesErrorReport()
{
    MainFormFixture f;
    QLineEdit* real = f.edit("RealEdit");
    TypeInto(real, QStringLiteral("1.."));
    QCOMPARE(f.reporter.messages, QStringList{QStringLiteral("\"1..\" is an invalid float")});
    TypeKeys(real, QStringLiteral("2"));
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1..2\" is an invalid float"));
    // The field keeps what was typed, the output what it had.
    QCOMPARE(real->text(), QStringLiteral("1..2"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("11.5"));

    // After OK the window goes on: mending the text computes again.
    PressKey(real, Qt::Key_Backspace);
    PressKey(real, Qt::Key_Backspace);
    TypeKeys(real, QStringLiteral("5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17.2"));

    // A long text is quoted by its first 32 characters.
    const QString longText = QStringLiteral("1.2.345678901234567890123456789012345");
    real->setText(longText);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"%1\" is an invalid float").arg(longText.left(32)));
}

void NumericFieldsTest::regionalSettingsChange()
{
    MainFormFixture f(kFrenchSeparators);
    TypeInto(f.edit("RealEdit"), QStringLiteral("1,5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17,2"));

    f.current = kPointSeparators;
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(f.form.get(), &change);
    QCOMPARE(f.form->separators().decimal(), U'.');

    // "1,5" is no number any more; the comma key now types a point.
    PressKey(f.form.get(), Qt::Key_0);
    QCOMPARE(f.reporter.messages.last(), QStringLiteral("\"1,50\" is an invalid float"));
    TypeInto(f.edit("RealEdit"), QStringLiteral("1,5"));
    QCOMPARE(f.edit("RealEdit")->text(), QStringLiteral("1.5"));
    QCOMPARE(f.edit("ReduceEdit")->text(), QStringLiteral("17.2"));
}

QTEST_MAIN(NumericFieldsTest)
#include "numeric_fields_test.moc"
