// The "Hélice" page of the "Outils" tab, driven through the window as Qt delivers a user's clicks
// and keys: its results and "Avis", the scale it follows from the "Échelle" tab, its layout at
// larger fonts and the verdict's contrast in a light and a dark palette.
#include "main_form_fixture.h"
#include "palette_testing.h"

#include "app/legibility/readable_colours.h"
#include "calculators/scales.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>

class HelixPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void judgesThePlan_data();
    void judgesThePlan();
    void resultsWaitForTheirInputs();
    void followsTheScaleList();
    void badTextToldAndResultsKept();
    void screenReaderNamesAndOrder();
    void pageFitsTheTab_data();
    void pageFitsTheTab();
    void adviceReads_data();
    void adviceReads();

private:
    QTemporaryDir m_workDir;
    QFont m_startFont;
    QPalette m_startPalette;
};

namespace {

const char* const kFields[] = {"HelixRadiusEdit", "HelixRisePerTurnEdit", "HelixMaximumGradeEdit",
                               "HelixThicknessEdit", "HelixHeightToClimbEdit"};
const char* const kResults[] = {"HelixTurnLengthResultLabel",  "HelixGradeResultLabel",
                                "HelixCurveGradeResultLabel",  "HelixRadiusForMaximumResultLabel",
                                "HelixFreeHeightResultLabel",  "HelixTurnsResultLabel",
                                "HelixTotalLengthResultLabel", "HelixAdviceResultLabel"};

void ShowHelix(MainFormFixture& f) { PickItem(f.combo("ToolComboBox"), 1); }

// Types the five fields in their order: radius, rise per turn, maximum grade, thickness, height.
void TypeHelix(MainFormFixture& f, const QStringList& values)
{
    for (qsizetype field = 0; field < values.size(); ++field)
        TypeInto(f.edit(kFields[field]), values[field]);
}

QStringList Results(const MainFormFixture& f)
{
    QStringList texts;
    for (const char* result : kResults)
        texts << f.labelText(result);
    return texts;
}

// The worked example of a helix in HO: 45 cm, 90 mm per turn, 3 %, 15 mm of track and deck, 300 mm
// to climb.
const QStringList kWorkedExample{QStringLiteral("45"), QStringLiteral("90"), QStringLiteral("3"),
                                 QStringLiteral("15"), QStringLiteral("300")};

} // namespace

void HelixPageTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    m_startFont = QApplication::font();
    m_startPalette = QApplication::palette();
}

void HelixPageTest::cleanup()
{
    QApplication::setFont(m_startFont);
    QApplication::setPalette(m_startPalette);
}

void HelixPageTest::judgesThePlan_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    const QString ho = QStringLiteral(" (HO\u00a0: 59 mm, 65 mm sous caténaire)");
    QTest::newRow("worked example: too steep")
        << kWorkedExample
        << QStringList{QStringLiteral("282,7 cm"),     QStringLiteral("3,18 % (31,8 ‰, 1 sur 31,4)"),
                       QStringLiteral("4,99 %"),       QStringLiteral("47,7 cm"),
                       QStringLiteral("75,0 mm") + ho, QStringLiteral("3,3"),
                       QStringLiteral("9,42 m"),       QStringLiteral("Pente au-dessus du maximum")};
    QTest::newRow("60 mm per turn: too low")
        << QStringList{QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("3"), QStringLiteral("15"),
                       QStringLiteral("300")}
        << QStringList{QStringLiteral("282,7 cm"),
                       QStringLiteral("2,12 % (21,2 ‰, 1 sur 47,1)"),
                       QStringLiteral("3,93 %"),
                       QStringLiteral("31,8 cm"),
                       QStringLiteral("45,0 mm") + ho,
                       QStringLiteral("5,0"),
                       QStringLiteral("14,14 m"),
                       QStringLiteral("Hauteur libre insuffisante\u00a0: il manque 14,0 mm")};
    QTest::newRow("both checks fail")
        << QStringList{QStringLiteral("45"), QStringLiteral("70"), QStringLiteral("2"), QStringLiteral("15"),
                       QStringLiteral("350")}
        << QStringList{
               QStringLiteral("282,7 cm"),
               QStringLiteral("2,48 % (24,8 ‰, 1 sur 40,4)"),
               QStringLiteral("4,28 %"),
               QStringLiteral("55,7 cm"),
               QStringLiteral("55,0 mm") + ho,
               QStringLiteral("5,0"),
               QStringLiteral("14,14 m"),
               QStringLiteral(
                   "Pente au-dessus du maximum ; Hauteur libre insuffisante\u00a0: il manque 4,0 mm")};
    // Typed with the point key: the field shows the locale's comma.
    QTest::newRow("a wider helix conforms")
        << QStringList{QStringLiteral("50.5"), QStringLiteral("90"), QStringLiteral("3"),
                       QStringLiteral("15"), QStringLiteral("300")}
        << QStringList{QStringLiteral("317,3 cm"),     QStringLiteral("2,84 % (28,4 ‰, 1 sur 35,3)"),
                       QStringLiteral("4,45 %"),       QStringLiteral("47,7 cm"),
                       QStringLiteral("75,0 mm") + ho, QStringLiteral("3,3"),
                       QStringLiteral("10,58 m"),      QStringLiteral("Conforme")};
}

void HelixPageTest::judgesThePlan()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    TypeHelix(f, typed);
    QCOMPARE(f.edit("HelixRadiusEdit")->text(),
             QString(typed[0]).replace(QLatin1Char('.'), QLatin1Char(',')));
    QCOMPARE(Results(f), shown);
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::resultsWaitForTheirInputs()
{
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    const QString none = QStringLiteral("---");
    QCOMPARE(Results(f), QStringList(8, none));
    // Each step fills in the results whose inputs are all there; the others stay "---".
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("45"));
    QCOMPARE(Results(f), (QStringList{QStringLiteral("282,7 cm"), none, none, none, none, none, none, none}));
    TypeInto(f.edit("HelixHeightToClimbEdit"), QStringLiteral("300"));
    QCOMPARE(Results(f), (QStringList{QStringLiteral("282,7 cm"), none, none, none, none, none, none, none}));
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("90"));
    QCOMPARE(Results(f), (QStringList{QStringLiteral("282,7 cm"),
                                      QStringLiteral("3,18 % (31,8 ‰, 1 sur 31,4)"), QStringLiteral("4,99 %"),
                                      none, none, QStringLiteral("3,3"), QStringLiteral("9,42 m"), none}));
    // One check is enough for a verdict.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("15"));
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"),
             QStringLiteral("75,0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"), QStringLiteral("Conforme"));
    TypeInto(f.edit("HelixMaximumGradeEdit"), QStringLiteral("3"));
    QCOMPARE(f.labelText("HelixRadiusForMaximumResultLabel"), QStringLiteral("47,7 cm"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"), QStringLiteral("Pente au-dessus du maximum"));

    // A zero empties what needs it: no thickness, no free height, the grade is still judged.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("0"));
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), none);
    QCOMPARE(f.labelText("HelixAdviceResultLabel"), QStringLiteral("Pente au-dessus du maximum"));
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("0"));
    QCOMPARE(Results(f), (QStringList{none, none, none, QStringLiteral("47,7 cm"), none,
                                      QStringLiteral("3,3"), none, none}));
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::followsTheScaleList()
{
    MainFormFixture f(kFrenchSeparators);
    // A scale chosen before the page is first built reaches it when it is built.
    PickItem(f.combo("ScaleComboBox"), calc::ScaleIndex(" N - (1/160)"));
    ShowHelix(f);
    TypeHelix(f, {QStringLiteral("45"), QStringLiteral("60"), QStringLiteral("3"), QStringLiteral("15")});
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"),
             QStringLiteral("45,0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"), QStringLiteral("Conforme"));

    // Then each new scale while the page lives: HO judges the same helix too low.
    const std::tuple<int, QString, QString> scales[] = {
        {calc::kDefaultScale, QStringLiteral("45,0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)"),
         QStringLiteral("Hauteur libre insuffisante\u00a0: il manque 14,0 mm")},
        {calc::ScaleIndex("II - (1/22.5)"),
         QStringLiteral("45,0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)"),
         QStringLiteral("Hauteur libre insuffisante\u00a0: il manque 169,0 mm")},
        // A ratio the standard leaves out: the free height alone, and only the grade is judged.
        {calc::ScaleIndex("OO - (1/76.2)"), QStringLiteral("45,0 mm"), QStringLiteral("Conforme")},
    };
    for (const auto& [scale, freeHeight, advice] : scales) {
        PickItem(f.combo("ScaleComboBox"), scale);
        QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), freeHeight);
        QCOMPARE(f.labelText("HelixAdviceResultLabel"), advice);
    }
    // The grade does not depend on the scale.
    QCOMPARE(f.labelText("HelixGradeResultLabel"), QStringLiteral("2,12 % (21,2 ‰, 1 sur 47,1)"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::badTextToldAndResultsKept()
{
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    TypeHelix(f, kWorkedExample);
    const QStringList before = Results(f);
    // A second comma in any field stops the whole page: told on the key, nothing rewritten.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("1..5"));
    QCOMPARE(f.reporter.messages.value(0), QStringLiteral("\"1,,\" is an invalid float"));
    QCOMPARE(f.reporter.messages.size(), 2);
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("60"));
    QCOMPARE(f.reporter.messages.size(), 5); // Backspace on the selection, "6", "60"
    QCOMPARE(f.labelText("HelixTurnLengthResultLabel"), before[0]);
    QCOMPARE(f.labelText("HelixGradeResultLabel"), QStringLiteral("3,18 % (31,8 ‰, 1 sur 31,4)"));
    // Mended, the page computes again.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("15"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"),
             QStringLiteral("Hauteur libre insuffisante\u00a0: il manque 14,0 mm"));
}

void HelixPageTest::screenReaderNamesAndOrder()
{
    MainFormFixture f;
    ShowHelix(f);
    const auto accessible = [](QWidget* control) { return QAccessible::queryAccessibleInterface(control); };
    // Each field is named by its caption and says its unit (and what the figure is measured on).
    const std::tuple<const char*, QString, QString> fields[] = {
        {"HelixRadiusEdit", QStringLiteral("Rayon"), QStringLiteral("cm, à l'axe de la voie")},
        {"HelixRisePerTurnEdit", QStringLiteral("Hauteur par tour"), QStringLiteral("mm")},
        {"HelixMaximumGradeEdit", QStringLiteral("Pente maximale"), QStringLiteral("%")},
        {"HelixThicknessEdit", QStringLiteral("Épaisseur voie et plateau"),
         QStringLiteral("mm\u00a0: rail, traverses, ballast et plateau")},
        {"HelixHeightToClimbEdit", QStringLiteral("Hauteur à franchir"),
         QStringLiteral("mm, entre les deux niveaux")},
    };
    ClickInto(f.edit(std::get<0>(fields[0])));
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(accessible(field)->text(QAccessible::Name), caption);
        QCOMPARE(accessible(field)->text(QAccessible::Description), unit);
        PressKey(f.form.get(), Qt::Key_Tab);
    }

    TypeHelix(f, kWorkedExample);
    const QString captions[] = {
        QStringLiteral("Longueur par tour"), QStringLiteral("Pente de l'hélice"),
        QStringLiteral("Pente en courbe"),   QStringLiteral("Rayon pour la pente maximale"),
        QStringLiteral("Hauteur libre"),     QStringLiteral("Tours"),
        QStringLiteral("Longueur totale"),   QStringLiteral("Avis")};
    for (std::size_t row = 0; row < std::size(kResults); ++row) {
        QLabel* result = f.control<QLabel>(kResults[row]);
        QStringList labels;
        for (const auto& relation : accessible(result)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(captions[row]), kResults[row]);
        QCOMPARE(accessible(result)->text(QAccessible::Name), result->text());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(accessible(f.control<QLabel>("HelixAdviceResultLabel"))->text(QAccessible::Name),
             QStringLiteral("Pente au-dessus du maximum"));
    // The curve's grade says which rule it adds.
    QVERIFY(accessible(f.control<QLabel>("HelixCurveGradeResultLabel"))
                ->text(QAccessible::Description)
                .contains(QStringLiteral("32 / R % pour un rayon R en pouces")));
}

void HelixPageTest::pageFitsTheTab_data()
{
    QTest::addColumn<double>("growth");
    QTest::addColumn<bool>("wider");
    QTest::newRow("font in force") << 1.0 << false;
    QTest::newRow("1.5 times") << 1.5 << false;
    QTest::newRow("twice") << 2.0 << false;
    QTest::newRow("wider letters") << 1.0 << true;
}

void HelixPageTest::pageFitsTheTab()
{
    QFETCH(double, growth);
    QFETCH(bool, wider);
    QFont font = Enlarged(m_startFont, growth);
    if (wider)
        font.setStretch(QFont::Expanded);
    QApplication::setFont(font);
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    // The longest texts: both checks fail, and the scale with the tallest clearance.
    TypeHelix(f, {QStringLiteral("45"), QStringLiteral("70"), QStringLiteral("2"), QStringLiteral("15"),
                  QStringLiteral("3500")});
    PickItem(f.combo("ScaleComboBox"), calc::ScaleIndex("II - (1/22.5)"));
    ShowHelix(f);
    QVERIFY(f.labelText("HelixAdviceResultLabel").contains(QStringLiteral(" ; ")));

    auto* stack = f.control<QStackedWidget>("ToolStack");
    QWidget* page = f.control<QWidget>("HelixPage");
    QVERIFY(f.control<QWidget>("ToolsTabSheet")->rect().contains(stack->geometry()));
    QCOMPARE(page->geometry(), stack->rect());
    QStringList clipped;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        const QRect inPage(control->mapTo(page, QPoint(0, 0)), control->size());
        if (!page->rect().contains(inPage))
            clipped << control->objectName() + QStringLiteral(" sticks out of the page");
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // A wrapping label needs its height at its width; any other its whole line.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width() &&
                                                      label->sizeHint().height() <= label->height();
            if (!fits)
                clipped << QStringLiteral("%1 \"%2\" is %3x%4")
                               .arg(label->objectName(), label->text())
                               .arg(label->width())
                               .arg(label->height());
        } else if (control->height() < control->sizeHint().height()) {
            clipped << control->objectName() + QStringLiteral(" is squeezed");
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // No two controls overlap.
    const QList<QWidget*> controls = page->findChildren<QWidget*>();
    for (qsizetype a = 0; a < controls.size(); ++a) {
        for (qsizetype b = a + 1; b < controls.size(); ++b)
            QVERIFY2(!controls[a]->geometry().intersects(controls[b]->geometry()),
                     qPrintable(controls[a]->objectName() + QLatin1Char(' ') + controls[b]->objectName()));
    }
}

void HelixPageTest::adviceReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void HelixPageTest::adviceReads()
{
    QFETCH(bool, dark);
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    QLabel* advice = f.control<QLabel>("HelixAdviceResultLabel");
    QWidget* page = f.control<QWidget>("HelixPage");
    QMap<QString, QColor> colours;
    const auto check = [&] {
        const QImage drawn = advice->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = drawn.pixel(0, drawn.height() - 1);
        double strongest = 1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                strongest = std::max(strongest, Contrast(drawn.pixel(x, y), background));
        }
        QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(advice->text()).arg(strongest)));
        const QColor text = advice->palette().color(QPalette::WindowText);
        QVERIFY2(ContrastRatio(text, page->palette().color(QPalette::Window)) >= 4.5,
                 qPrintable(text.name()));
        colours[advice->text()] = text;
    };
    TypeHelix(f, {QStringLiteral("50"), QStringLiteral("90"), QStringLiteral("3"), QStringLiteral("15")});
    QCOMPARE(advice->text(), QStringLiteral("Conforme"));
    // The palette changes while the verdict shows, as a desktop's scheme does.
    if (dark) {
        QApplication::setPalette(DarkPalette());
        QTRY_COMPARE(page->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    }
    check();
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("100"));
    QCOMPARE(advice->text(), QStringLiteral("Pente au-dessus du maximum"));
    check();
    // The two verdicts differ in words, and in colour too.
    QCOMPARE(colours.size(), 2);
    QVERIFY(colours.first() != colours.last());
}

QTEST_MAIN(HelixPageTest)
#include "helix_page_test.moc"
