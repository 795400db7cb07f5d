// The "Hélice" page of the "Outils" tab, driven through the window as Qt delivers a user's clicks
// and keys: its results and "Avis", the catenary box, the scale it follows from the "Échelle" tab,
// a bad text told on the page, its layout at larger fonts and the verdict's contrast in a light and
// a dark palette.
#include "main_form_fixture.h"
#include "palette_testing.h"

#include "app/legibility/readable_colours.h"
#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"
#include "calculators/scales.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>

// Types helix plans into a whole main window and compares the result labels, the page's problem
// line and the reporter's messages with French texts worked out by hand. Each test builds its own
// MainFormFixture, picks the helix page with ShowHelix(), fills the fields through TypeHelix() or
// TypeInto(), and reads back with labelText(), Results() or ProblemLine(). The name tables kFields
// and kResults fix the order in which values are typed and results compared. Font and palette
// belong to the application, not to a window, so the starting ones are kept in members and put
// back after each test.
class HelixPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void judgesThePlan_data();
    void judgesThePlan();
    void resultsWaitForTheirInputs();
    void followsTheScaleList();
    void badTextToldOnThePage();
    void resultTooLargeToldOnThePage();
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

// The order matters: TypeHelix() pairs its values with these names by position.
const char* const kFields[] = {"HelixRadiusEdit", "HelixRisePerTurnEdit", "HelixMaximumGradeEdit",
                               "HelixThicknessEdit", "HelixHeightToClimbEdit"};
// Rows here match kWorkedResults and the captions in screenReaderNamesAndOrder() by position, so a
// result added or moved here has to be added or moved there, and the counts of nine "---" changed
// too.
const char* const kResults[] = {
    "HelixTurnLengthResultLabel",    "HelixGradeResultLabel",       "HelixCurveGradeResultLabel",
    "HelixMinimumRadiusResultLabel", "HelixFreeHeightResultLabel",  "HelixTurnsResultLabel",
    "HelixWholeTurnsResultLabel",    "HelixTotalLengthResultLabel", "HelixAdviceResultLabel"};

void ShowHelix(MainFormFixture& f) { PickItem(f.combo("ToolComboBox"), 1); }

// Ticks or unticks "Caténaire" with a click on its box.
void ClickCatenary(MainFormFixture& f) { ClickButton(f.control<QCheckBox>("HelixCatenaryCheckBox")); }

// What the page's own line says, and what a screen reader reads of it.
QString ProblemLine(const MainFormFixture& f)
{
    // The search starts at the helix page, so the label found is the one belonging to this page.
    auto* line = f.control<QWidget>("HelixPage")->findChild<QLabel*>(QStringLiteral("ToolProblemLabel"));
    const QString name = QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
    // A QVERIFY cannot stand here, as it returns without a value and this function returns a
    // string. qFatal() ends the run instead, so each caller also checks that the spoken text
    // equals the shown one.
    if (name != WholeResultText(*line))
        qFatal("the problem line reads \"%s\" to a screen reader", qPrintable(name));
    return name;
}

bool Marked(QWidget* field)
{
    // The mark is read from the accessible description, so a field that merely changed colour
    // would not count as marked.
    return QAccessible::queryAccessibleInterface(field)
        ->text(QAccessible::Description)
        .contains(UnreadableFieldNotice());
}

// Types the five fields in their order: radius, rise per turn, maximum grade, thickness, height.
void TypeHelix(MainFormFixture& f, const QStringList& values)
{
    // The loop runs over the values, not the fields: a shorter list leaves the last fields
    // untouched, while more than five values would run past the end of kFields.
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

// The worked example of a helix in HO: 45 cm, 80 mm per turn, 3 %, 15 mm of track and deck, 380 mm
// to climb; the grade in the curve is too steep.
const QStringList kWorkedExample{QStringLiteral("45"), QStringLiteral("80"), QStringLiteral("3"),
                                 QStringLiteral("15"), QStringLiteral("380")};
// Both heights are shown whether or not the catenary box is ticked; the box decides which of them
// the verdict uses.
const QString kHo = QStringLiteral(" (HO\u00a0: 59 mm, 65 mm sous caténaire)");
// A turn is 2π × 45 = 282,7 cm, so 80 mm of rise is 2,83 %. The curve adds 32 / R with R in
// inches: 45 / 2,54 = 17,72, hence 1,81 more and 4,64 %. The radius that brings this down to 3 %
// is 69,53 cm, shown rounded up as 69,6 so that it still meets the maximum. Free height is 80 - 15
// = 65 mm. The climb takes 380 / 80 = 4,75 turns, or 5 whole ones of 76 mm, and 4,75 × 2,827 m =
// 13,43 m measured along the circle, not the slope.
const QStringList kWorkedResults{
    QStringLiteral("282,7 cm"),
    QStringLiteral("2,83 % (28,3 ‰, 1 sur 35,3)"),
    QStringLiteral("4,64 %"),
    QStringLiteral("69,6 cm (42,5 cm sans la courbe)"),
    QStringLiteral("65,0 mm") + kHo,
    QStringLiteral("4,75"),
    QStringLiteral("5 tours de 76,0 mm"),
    QStringLiteral("13,43 m"),
    QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre conforme")};

using Shown = QMap<QString, QString>;

} // namespace

void HelixPageTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    // Any relative path the program uses now resolves inside an empty temporary directory. The
    // directory is a member, so it lasts as long as the tests do.
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    m_startFont = QApplication::font();
    m_startPalette = QApplication::palette();
}

// Qt Test calls this after every test function and data row, failed ones included, so an enlarged
// font or a dark palette cannot leak into the next one.
void HelixPageTest::cleanup()
{
    QApplication::setFont(m_startFont);
    QApplication::setPalette(m_startPalette);
}

void HelixPageTest::judgesThePlan_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("catenary");
    // Maps a label's name to its expected text. A row lists the labels it is about, and the others
    // go unchecked; the worked example lists all nine.
    QTest::addColumn<Shown>("shown");
    const int ho = calc::kDefaultScale;
    // OO is the scale here for which the page has no NEM 102 height, so its rows show what is said
    // when clearance cannot be judged.
    const int oo = calc::ScaleIndex("OO - (1/76.2)");
    const auto typed = [](std::initializer_list<const char*> texts) {
        QStringList list;
        for (const char* text : texts)
            list << QString::fromUtf8(text);
        return list;
    };
    Shown worked;
    for (std::size_t row = 0; row < std::size(kResults); ++row)
        worked[QString::fromLatin1(kResults[row])] = kWorkedResults[qsizetype(row)];
    QTest::newRow("worked example: the curve is too steep") << ho << kWorkedExample << false << worked;
    // The free height is exactly the 65 mm that HO needs under catenary, so this row pins that
    // equality passes. At 70 cm the curve's grade is 208,6 / 70 = 2,98 %, just under the maximum.
    QTest::newRow("70 cm under catenary conforms")
        << ho << typed({"70", "80", "3", "15", "380"}) << true
        << Shown{{"HelixCurveGradeResultLabel", "2,98 %"}, {"HelixAdviceResultLabel", "Conforme"}};
    // 70 - 15 leaves 55 mm, which is 4 mm short of the 59 mm for HO. The climb takes 380 / 70 =
    // 5,43 turns, so 6 whole ones of 63,3 mm.
    QTest::newRow("70 mm per turn: too low")
        << ho << typed({"70", "70", "3", "15", "380"}) << false
        << Shown{{"HelixCurveGradeResultLabel", "2,75 %"},
                 {"HelixTurnsResultLabel", "5,43"},
                 {"HelixWholeTurnsResultLabel", "6 tours de 63,3 mm"},
                 {"HelixAdviceResultLabel",
                  "Pente conforme ; hauteur libre insuffisante\u00a0: il manque 4,0 mm"}};
    // The same helix measured against 65 mm instead of 59: the shortfall grows from 4 to 10 mm.
    QTest::newRow("70 mm per turn under catenary")
        << ho << typed({"70", "70", "3", "15", "380"}) << true
        << Shown{{"HelixAdviceResultLabel",
                  "Pente conforme ; hauteur libre insuffisante\u00a0: il manque 10,0 mm"}};
    // Typed with the point key: the field shows the locale's comma; 0,05 mm short reads 0,1.
    QTest::newRow("a shortfall rounds up")
        << ho << typed({"45", "73.95", "3", "15"}) << false
        << Shown{{"HelixAdviceResultLabel",
                  "Pente en courbe au-dessus du maximum ; hauteur libre insuffisante"
                  "\u00a0: il manque 0,1 mm"}};
    // 10 - 15 = -5 mm. A free height of zero or less fails in any scale, so it is reported even
    // though OO has no height to compare with.
    QTest::newRow("OO, no free height")
        << oo << typed({"45", "10", "3", "15", "300"}) << false
        << Shown{{"HelixFreeHeightResultLabel", "-5,0 mm"},
                 {"HelixAdviceResultLabel", "Pente conforme ; hauteur libre nulle ou négative"}};
    QTest::newRow("OO, too steep, clearance not checked")
        << oo << typed({"45", "50", "3", "15", "380"}) << false
        << Shown{{"HelixCurveGradeResultLabel", "3,57 %"},
                 {"HelixAdviceResultLabel",
                  "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"
                  "\u00a0: pas de hauteur NEM 102 pour OO"}};
    // The grade passes at 160,9 / 60 = 2,68 %, yet the unchecked clearance keeps the verdict from
    // being a plain "Conforme".
    QTest::newRow("OO, never Conforme")
        << oo << typed({"60", "50", "3", "15", "380"}) << false
        << Shown{{"HelixAdviceResultLabel",
                  "Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour OO"}};
    // An empty maximum leaves the minimum radius without a value too, since that is the radius at
    // which the maximum is just met.
    QTest::newRow("no maximum: the grade is not checked")
        << ho << typed({"45", "80", "", "15", "380"}) << false
        << Shown{{"HelixMinimumRadiusResultLabel", "---"},
                 {"HelixAdviceResultLabel", "Pente non vérifiée ; hauteur libre conforme"}};
}

void HelixPageTest::judgesThePlan()
{
    QFETCH(int, scale);
    QFETCH(QStringList, typed);
    QFETCH(bool, catenary);
    QFETCH(Shown, shown);
    MainFormFixture f(kFrenchSeparators);
    // Picked before the page is shown, so these rows also rely on a new page taking up the current
    // scale.
    PickItem(f.combo("ScaleComboBox"), scale);
    ShowHelix(f);
    // ClickCatenary() toggles, so the box has to start unticked for one click to mean "under
    // catenary".
    QVERIFY(!f.control<QCheckBox>("HelixCatenaryCheckBox")->isChecked());
    TypeHelix(f, typed);
    if (catenary)
        ClickCatenary(f);
    // A row with "73.95" must read "73,95" in the field. The copy is needed because replace()
    // changes the string it is called on. Each row therefore has to give at least two values.
    QCOMPARE(f.edit("HelixRisePerTurnEdit")->text(),
             QString(typed[1]).replace(QLatin1Char('.'), QLatin1Char(',')));
    for (auto result = shown.cbegin(); result != shown.cend(); ++result)
        QCOMPARE(f.labelText(qPrintable(result.key())), result.value());
    // The plans in the table are all readable, so neither the page's line nor a box may complain,
    // whatever the verdict.
    QCOMPARE(ProblemLine(f), QString());
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::resultsWaitForTheirInputs()
{
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    const QString none = QStringLiteral("---");
    QCOMPARE(Results(f), QStringList(9, none));
    // Each step fills in the results whose inputs are all there; the others stay "---".
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("45"));
    QCOMPARE(Results(f),
             (QStringList{QStringLiteral("282,7 cm"), none, none, none, none, none, none, none, none}));
    // The height alone adds nothing: the number of turns also needs the rise per turn.
    TypeInto(f.edit("HelixHeightToClimbEdit"), QStringLiteral("300"));
    QCOMPARE(Results(f),
             (QStringList{QStringLiteral("282,7 cm"), none, none, none, none, none, none, none, none}));
    // Neither check can be made yet: no verdict.
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("90"));
    QCOMPARE(Results(f),
             (QStringList{QStringLiteral("282,7 cm"), QStringLiteral("3,18 % (31,8 ‰, 1 sur 31,4)"),
                          QStringLiteral("4,99 %"), none, none, QStringLiteral("3,33"),
                          QStringLiteral("4 tours de 75,0 mm"), QStringLiteral("9,42 m"), none}));
    // One check made, the other named as not made.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("15"));
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), QStringLiteral("75,0 mm") + kHo);
    QCOMPARE(f.labelText("HelixAdviceResultLabel"),
             QStringLiteral("Pente non vérifiée ; hauteur libre conforme"));
    TypeInto(f.edit("HelixMaximumGradeEdit"), QStringLiteral("3"));
    // At 90 mm per turn the exact radius is 74,84 cm, again rounded up, and 47,75 cm without the
    // curve's share.
    QCOMPARE(f.labelText("HelixMinimumRadiusResultLabel"),
             QStringLiteral("74,9 cm (47,8 cm sans la courbe)"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"),
             QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre conforme"));

    // A zero empties what needs it: no thickness, no free height, the grade is still judged.
    TypeInto(f.edit("HelixThicknessEdit"), QStringLiteral("0"));
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), none);
    QCOMPARE(f.labelText("HelixAdviceResultLabel"),
             QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"));
    // The minimum radius and the turns survive, as they do not use the typed radius. With the
    // thickness still at zero neither check can be made, so the verdict goes back to "---".
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("0"));
    QCOMPARE(Results(f),
             (QStringList{none, none, none, QStringLiteral("74,9 cm (47,8 cm sans la courbe)"), none,
                          QStringLiteral("3,33"), QStringLiteral("4 tours de 75,0 mm"), none, none}));
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::followsTheScaleList()
{
    MainFormFixture f(kFrenchSeparators);
    // A scale chosen before the page is first built reaches it when it is built.
    PickItem(f.combo("ScaleComboBox"), calc::ScaleIndex(" N - (1/160)"));
    ShowHelix(f);
    // A wide helix, so that only the free height changes its verdict.
    TypeHelix(f, {QStringLiteral("90"), QStringLiteral("60"), QStringLiteral("3"), QStringLiteral("15")});
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"),
             QStringLiteral("45,0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"), QStringLiteral("Conforme"));

    // Then each new scale while the page lives: HO judges the same helix too low.
    const std::tuple<int, QString, QString> scales[] = {
        {calc::kDefaultScale, QStringLiteral("45,0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)"),
         QStringLiteral("Pente conforme ; hauteur libre insuffisante\u00a0: il manque 14,0 mm")},
        {calc::ScaleIndex("II - (1/22.5)"),
         QStringLiteral("45,0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)"),
         QStringLiteral("Pente conforme ; hauteur libre insuffisante\u00a0: il manque 169,0 mm")},
        // A ratio the standard leaves out: the free height alone, and it is not judged.
        {calc::ScaleIndex("OO - (1/76.2)"), QStringLiteral("45,0 mm"),
         QStringLiteral("Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour OO")},
    };
    // Nothing is typed again in this loop, so a changed text can come from the new scale alone.
    // The shortfalls are 59 - 45 = 14 mm for HO and 214 - 45 = 169 mm for II.
    for (const auto& [scale, freeHeight, advice] : scales) {
        PickItem(f.combo("ScaleComboBox"), scale);
        QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), freeHeight);
        QCOMPARE(f.labelText("HelixAdviceResultLabel"), advice);
    }
    // The grade does not depend on the scale.
    QCOMPARE(f.labelText("HelixGradeResultLabel"), QStringLiteral("1,06 % (10,6 ‰, 1 sur 94,2)"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::badTextToldOnThePage()
{
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    TypeHelix(f, kWorkedExample);
    QCOMPARE(ProblemLine(f), QString());
    // Taken while the problem line is empty, to compare with later when it holds text.
    const QSize pageSize = f.control<QWidget>("HelixPage")->size();
    // A second comma: no box, the field marked, the line names the text and the field, and the
    // results that need the thickness show "---" while the others stay.
    QLineEdit* thickness = f.edit("HelixThicknessEdit");
    TypeInto(thickness, QStringLiteral("1..5"));
    QCOMPARE(thickness->text(), QStringLiteral("1,,5"));
    QVERIFY(f.reporter.messages.isEmpty());
    QVERIFY(Marked(thickness));
    QCOMPARE(ProblemLine(f),
             QStringLiteral("«\u00a01,,5\u00a0» n'est pas un nombre\u00a0: Épaisseur voie et plateau"));
    QCOMPARE(f.labelText("HelixFreeHeightResultLabel"), QStringLiteral("---"));
    QCOMPARE(f.labelText("HelixAdviceResultLabel"),
             QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"));
    QCOMPARE(f.labelText("HelixCurveGradeResultLabel"), QStringLiteral("4,64 %"));
    // A second field that does not read is told beside the first.
    QLineEdit* radius = f.edit("HelixRadiusEdit");
    // The trailing comma makes the text unreadable, although "1,2" before it was a number. Results
    // must go by the last text and not keep what "1,2" gave.
    TypeInto(radius, QStringLiteral("1,2,"));
    QVERIFY(Marked(radius));
    // In the order of the fields.
    QCOMPARE(ProblemLine(f),
             QStringLiteral("«\u00a01,2,\u00a0» n'est pas un nombre\u00a0: Rayon ; «\u00a01,,5\u00a0» "
                            "n'est pas un nombre\u00a0: Épaisseur voie et plateau"));
    // What remains needs neither bad field: the minimum radius comes from the rise and the maximum
    // grade, the turns from the height and the rise.
    QCOMPARE(Results(f),
             (QStringList{QStringLiteral("---"), QStringLiteral("---"), QStringLiteral("---"),
                          QStringLiteral("69,6 cm (42,5 cm sans la courbe)"), QStringLiteral("---"),
                          QStringLiteral("4,75"), QStringLiteral("5 tours de 76,0 mm"), QStringLiteral("---"),
                          QStringLiteral("---")}));
    // Mended one at a time, each mark and its words go with its text; the page keeps its size.
    TypeInto(thickness, QStringLiteral("15"));
    QVERIFY(!Marked(thickness));
    QCOMPARE(ProblemLine(f), QStringLiteral("«\u00a01,2,\u00a0» n'est pas un nombre\u00a0: Rayon"));
    QCOMPARE(f.control<QWidget>("HelixPage")->size(), pageSize);
    TypeInto(radius, QStringLiteral("45"));
    QVERIFY(!Marked(radius));
    QCOMPARE(ProblemLine(f), QString());
    QCOMPARE(Results(f), kWorkedResults);
    QVERIFY(f.reporter.messages.isEmpty());
}

void HelixPageTest::resultTooLargeToldOnThePage()
{
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    // A tiny rise makes the division huge: 1e4931 / 0,0001 is 1e4935 turns. The height itself
    // reads as a number, so the problem line names the result "Tours" and not a field.
    TypeHelix(f, {QStringLiteral("45"), QStringLiteral("0.0001"), QStringLiteral("3"), QStringLiteral("15")});
    // Turns beyond any number the window shows: told on the line, no result shown, no box.
    PasteInto(f.edit("HelixHeightToClimbEdit"), QStringLiteral("1e4931"));
    QVERIFY(f.reporter.messages.isEmpty());
    QCOMPARE(ProblemLine(f), QStringLiteral("Valeur trop grande pour être affichée\u00a0: Tours"));
    // Unlike an unreadable field, which empties just the results that need it, a result too large
    // empties all nine, even the turn length that depends on the radius alone.
    QCOMPARE(Results(f), QStringList(9, QStringLiteral("---")));
    TypeInto(f.edit("HelixHeightToClimbEdit"), QStringLiteral("380"));
    QCOMPARE(ProblemLine(f), QString());
    QCOMPARE(f.labelText("HelixTurnLengthResultLabel"), QStringLiteral("282,7 cm"));
    QVERIFY(f.reporter.messages.isEmpty());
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
        {"HelixCatenaryCheckBox", QStringLiteral("Caténaire"),
         QStringLiteral("La hauteur libre est jugée sur la hauteur NEM 102 sous caténaire")},
    };
    // One click gives the first field the focus; from there the loop moves by Tab alone, so a
    // control out of order fails the focus check on its row.
    ClickInto(f.edit(std::get<0>(fields[0])));
    for (const auto& [control, caption, unit] : fields) {
        QWidget* field = f.control<QWidget>(control);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(accessible(field)->text(QAccessible::Name), caption);
        QCOMPARE(accessible(field)->text(QAccessible::Description), unit);
        PressKey(f.form.get(), Qt::Key_Tab);
    }

    // Fills the results, so that the names below are compared with real figures and not with
    // "---".
    TypeHelix(f, kWorkedExample);
    const QString captions[] = {QStringLiteral("Longueur par tour"),
                                QStringLiteral("Pente de l'hélice"),
                                QStringLiteral("Pente en courbe"),
                                QStringLiteral("Rayon minimal"),
                                QStringLiteral("Hauteur libre"),
                                QStringLiteral("Tours"),
                                QStringLiteral("Tours entiers"),
                                QStringLiteral("Longueur totale"),
                                QStringLiteral("Avis")};
    for (std::size_t row = 0; row < std::size(kResults); ++row) {
        QLabel* result = f.control<QLabel>(kResults[row]);
        QStringList labels;
        // A Label relation leads from the result to the label describing it. The caption has to be
        // found this way because the result's own accessible name is its value.
        for (const auto& relation : accessible(result)->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        QVERIFY2(labels.contains(captions[row]), kResults[row]);
        QCOMPARE(accessible(result)->text(QAccessible::Name), result->text());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        // A result can be selected with the mouse to copy it, but must not become a stop when
        // tabbing through the fields.
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
    }
    QCOMPARE(accessible(f.control<QLabel>("HelixAdviceResultLabel"))->text(QAccessible::Name),
             QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre conforme"));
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
    // Enlarged from the starting font, not the current one, so the growth of one row does not
    // build on another's.
    QFont font = Enlarged(m_startFont, growth);
    if (wider)
        font.setStretch(QFont::Expanded);
    // Set before the window is built, so the form lays itself out with this font from the start.
    QApplication::setFont(font);
    MainFormFixture f(kFrenchSeparators);
    ShowHelix(f);
    // The longest texts: both checks fail, and the scale with the tallest clearance.
    TypeHelix(f, {QStringLiteral("45"), QStringLiteral("70"), QStringLiteral("2"), QStringLiteral("15"),
                  QStringLiteral("3500")});
    PickItem(f.combo("ScaleComboBox"), calc::ScaleIndex("II - (1/22.5)"));
    // The scale list sits on another tab, so the page is brought back before anything is measured.
    ShowHelix(f);
    // Makes sure the verdict really has its two parts; with the short "Conforme" the measurements
    // below would prove little.
    QVERIFY(f.labelText("HelixAdviceResultLabel").contains(QStringLiteral(" ; ")));

    auto* stack = f.control<QStackedWidget>("ToolStack");
    QWidget* page = f.control<QWidget>("HelixPage");
    QVERIFY(f.control<QWidget>("ToolsTabSheet")->rect().contains(stack->geometry()));
    QCOMPARE(page->geometry(), stack->rect());
    QStringList clipped;
    for (QWidget* control : page->findChildren<QWidget*>()) {
        // mapTo() turns the control's corner into page coordinates, which also works for a control
        // nested inside another.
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
    // Faults are gathered first and reported together, so one run names every control that does
    // not fit.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // No two controls overlap.
    const QList<QWidget*> controls = page->findChildren<QWidget*>();
    for (qsizetype a = 0; a < controls.size(); ++a) {
        // Starting at a + 1 compares each pair once and no control with itself. geometry() is
        // relative to the parent, so the comparison holds for controls placed directly on the
        // page.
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
    QLabel* line = page->findChild<QLabel*>(QStringLiteral("ToolProblemLabel"));
    QMap<QString, QColor> colours;
    const auto check = [&](QLabel* label) {
        const QImage drawn = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The bottom left pixel stands for the background, which assumes no letter reaches that
        // corner.
        const QRgb background = drawn.pixel(0, drawn.height() - 1);
        // 1 is the lowest contrast there is, that of a colour with itself, so a label that drew no
        // text fails. The strongest pixel counts because smoothed letter edges are paler than the
        // text colour.
        double strongest = 1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                strongest = std::max(strongest, Contrast(drawn.pixel(x, y), background));
        }
        QVERIFY2(strongest >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(label->text()).arg(strongest)));
        const QColor text = label->palette().color(QPalette::WindowText);
        // The palette's colours are checked as well as the drawn pixels. A failed check returns
        // from this lambda alone and leaves the label's colour unrecorded.
        QVERIFY2(ContrastRatio(text, page->palette().color(QPalette::Window)) >= 4.5,
                 qPrintable(text.name()));
        colours[label->text()] = text;
    };
    // Both checks pass: the curve's grade is 224,5 / 90 = 2,49 % and the free height is 75 mm.
    TypeHelix(f, {QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("3"), QStringLiteral("15")});
    QCOMPARE(advice->text(), QStringLiteral("Conforme"));
    // The palette changes while the verdict shows, as a desktop's scheme does.
    if (dark) {
        QApplication::setPalette(DarkPalette());
        // Waits for the new palette to reach the page, since the colours are sampled right after.
        QTRY_COMPARE(page->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    }
    check(advice);
    // Read after the palette change, so the comparison is with the text colour now in force.
    const QColor windowText = page->palette().color(QPalette::WindowText);
    QVERIFY(colours.value(advice->text()) != windowText);
    // The curve's grade becomes 320 / 90 = 3,56 %, over the maximum, while 135 mm of free height
    // still passes.
    TypeInto(f.edit("HelixRisePerTurnEdit"), QStringLiteral("150"));
    QCOMPARE(advice->text(), QStringLiteral("Pente en courbe au-dessus du maximum ; hauteur libre conforme"));
    check(advice);
    // Nothing fails, something is not verified: the window's own text colour.
    TypeInto(f.edit("HelixMaximumGradeEdit"), QString());
    QCOMPARE(advice->text(), QStringLiteral("Pente non vérifiée ; hauteur libre conforme"));
    check(advice);
    QCOMPARE(colours.value(advice->text()), windowText);
    // The three verdicts differ in words, and in colour too.
    QStringList names;
    // At this point the map holds one colour for each of the three verdicts, so three names left
    // after removing duplicates means all of them differ.
    for (const QColor& colour : colours)
        names << colour.name();
    names.removeDuplicates();
    QCOMPARE(names.size(), 3);
    // The page's own line reads as well.
    TypeInto(f.edit("HelixRadiusEdit"), QStringLiteral("1..2"));
    // An empty line would give the contrast check no letters to measure.
    QVERIFY(!line->text().isEmpty());
    check(line);
}

QTEST_MAIN(HelixPageTest)
#include "helix_page_test.moc"
