// The "Outils" tab: its list of tools, the pages it builds the first time each is shown, and the
// keyboard from the list into a page. What each page computes is in its own file.
#include "main_form_fixture.h"

#include "app/tools/tool_page.h"
#include "app/tools/tool_table.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>

class ToolsTabTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tabAndListOfTools();
    void pageBuiltWhenFirstShown();
    void keyboardFromListIntoPage();

private:
    QTemporaryDir m_workDir;
};

namespace {

QStringList LabelledBy(QWidget* control)
{
    QStringList labels;
    for (const auto& relation : QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

// The names of the pages built so far, in the order they were built.
QStringList BuiltPages(const MainFormFixture& f)
{
    QStringList pages;
    auto* stack = f.control<QStackedWidget>("ToolStack");
    for (int page = 0; page < stack->count(); ++page)
        pages << stack->widget(page)->objectName();
    // No page lives anywhere else in the window.
    if (f.form->findChildren<ToolPage*>().size() != pages.size())
        qFatal("a tool page outside the tools tab");
    return pages;
}

} // namespace

void ToolsTabTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void ToolsTabTest::tabAndListOfTools()
{
    MainFormFixture f;
    auto* tabs = f.control<QTabWidget>("PageControl");
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab)
        captions << tabs->tabText(tab);
    QCOMPARE(captions,
             QStringLiteral("Échelle|Code de rail|LEDs|Régulateurs|Outils").split(QLatin1Char('|')));
    // Every caption fits the bar at full width: no scroll buttons, no tab past the right edge.
    QTabBar* bar = tabs->tabBar();
    QVERIFY(bar->sizeHint().width() <= bar->width());
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(bar->rect().contains(bar->tabRect(tab)), qPrintable(tabs->tabText(tab)));

    // A choice-only list named "Outil", one item per row of the tools table, opening on "Rampe".
    QComboBox* list = f.combo("ToolComboBox");
    QVERIFY(!list->isEditable());
    QCOMPARE(list->count(), static_cast<int>(kTools.size()));
    QCOMPARE(list->itemText(0), QStringLiteral("Rampe"));
    QCOMPARE(list->itemText(1), QStringLiteral("Hélice"));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(LabelledBy(list).contains(QStringLiteral("Outil")));
}

void ToolsTabTest::pageBuiltWhenFirstShown()
{
    MainFormFixture f;
    // Start-up and the other tabs build no page.
    QCOMPARE(BuiltPages(f), QStringList());
    ClickAt(f.control<QTabWidget>("PageControl")->tabBar(),
            f.control<QTabWidget>("PageControl")->tabBar()->tabRect(2).center());
    QCOMPARE(BuiltPages(f), QStringList());

    // Opening the tab builds the page of the tool the list shows, and that one only.
    ShowTabOf(f.combo("ToolComboBox"));
    QCOMPARE(BuiltPages(f), QStringList{QStringLiteral("RampPage")});
    QVERIFY(f.control<QWidget>("RampPage")->isVisible());
    TypeInto(f.edit("RampHeightEdit"), QStringLiteral("40"));

    PickItem(f.combo("ToolComboBox"), 1);
    QCOMPARE(BuiltPages(f), (QStringList{QStringLiteral("RampPage"), QStringLiteral("HelixPage")}));
    QVERIFY(f.control<QWidget>("HelixPage")->isVisible());
    QVERIFY(!f.control<QWidget>("RampPage")->isVisible());

    // Back to the ramp: the same page, with what was typed into it.
    PickItem(f.combo("ToolComboBox"), 0);
    QCOMPARE(BuiltPages(f).size(), 2);
    QVERIFY(f.control<QWidget>("RampPage")->isVisible());
    QCOMPARE(f.edit("RampHeightEdit")->text(), QStringLiteral("40"));
    QVERIFY(f.reporter.messages.isEmpty());
}

void ToolsTabTest::keyboardFromListIntoPage()
{
    MainFormFixture f;
    // From the first tab to the tools tab with the keyboard: the list takes the focus first.
    QCOMPARE(QApplication::focusWidget(), f.edit("RealEdit"));
    PressKey(f.form.get(), Qt::Key_PageUp, Qt::ControlModifier);
    QCOMPARE(f.control<QTabWidget>("PageControl")->currentWidget()->objectName(),
             QStringLiteral("ToolsTabSheet"));
    QCOMPARE(QApplication::focusWidget(), f.combo("ToolComboBox"));

    // An arrow changes the tool; Tab then walks the page's fields in order, and on to Quit.
    const std::pair<Qt::Key, QStringList> tools[] = {
        {Qt::Key_Down, QStringLiteral("HelixRadiusEdit HelixRisePerTurnEdit HelixMaximumGradeEdit "
                                      "HelixThicknessEdit HelixHeightToClimbEdit HelixCatenaryCheckBox")
                           .split(QLatin1Char(' '))},
        {Qt::Key_Up,
         QStringLiteral("RampHeightEdit RampLengthEdit RampWantedGradeEdit").split(QLatin1Char(' '))},
    };
    for (const auto& [arrow, fields] : tools) {
        QCOMPARE(QApplication::focusWidget(), f.combo("ToolComboBox"));
        PressKey(f.form.get(), arrow);
        for (const QString& field : fields) {
            PressKey(f.form.get(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), field);
        }
        PressKey(f.form.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("QuitButton"));
        // Back up the chain to the list.
        for (qsizetype step = 0; step <= fields.size(); ++step)
            PressKey(f.form.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QCOMPARE(QApplication::focusWidget(), f.combo("ToolComboBox"));
    QCOMPARE(f.combo("ToolComboBox")->currentIndex(), 0);
}

QTEST_MAIN(ToolsTabTest)
#include "tools_tab_test.moc"
