// The windows for low vision: at a larger default font every control grows so that its text shows
// whole, on every tab and in the About window; at the font the layout was drawn for nothing moves;
// the result field and the link read at 4.5:1 or better in a light and a dark palette.
#include "app/forms/about_form.h"
#include "app/tools/tool_page.h"
#include "app/tools/tool_table.h"
#include "app/widgets/numeric_line_edit.h"
#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"
#include "calculators/scales.h"
#include "main_form_fixture.h"
#include "palette_testing.h"

#include <QAccessible>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class LegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void designFontKeepsLayout();
    void mainWindowFits_data();
    void mainWindowFits();
    void aboutWindowFits_data();
    void aboutWindowFits();
    void errorBoxFits();
    void followsFontChangeWhileOpen();

    void resultFieldReads_data();
    void resultFieldReads();
    void linkReads_data();
    void linkReads();

    void fitsTheScreen();
    void cutResultsShowIt_data();
    void cutResultsShowIt();
    void everyResultShowsItIsCut();
    void pageResultsShowTheyAreCut();
    void longResultTooltipFitsTheScreen();
    void keyboardFocusShows_data();
    void keyboardFocusShows();
    void checkedStateShows_data();
    void checkedStateShows();
    void typingFindsScale_data();
    void typingFindsScale();
    void quitKeyPressesQuit_data();
    void quitKeyPressesQuit();
    void unreadableFieldMarked_data();
    void unreadableFieldMarked();

private:
    QTemporaryDir m_workDir;
    QFont m_designFont;
    QPalette m_lightPalette;
    QString m_style;
};

namespace {

// The rectangles the layout file gives each named control, read from the file itself.
QMap<QString, QRect> DesignRects(const QString& uiFile)
{
    QFile file(uiFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(uiFile));
    QMap<QString, QRect> rects;
    QStringList open;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            open.append(xml.attributes().value(QLatin1String("name")).toString());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            open.removeLast();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("property") &&
                   xml.attributes().value(QLatin1String("name")) == QLatin1String("geometry")) {
            QMap<QString, int> edges;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("rect")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() != QLatin1String("rect"))
                    edges[xml.name().toString()] = xml.readElementText().toInt();
            }
            rects[open.last()] = QRect(edges["x"], edges["y"], edges["width"], edges["height"]);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(uiFile), qPrintable(xml.errorString()));
    return rects;
}

QString Describe(const QWidget* control, QSize needs, QSize has)
{
    return QStringLiteral("%1 (%2) needs %3x%4, has %5x%6")
        .arg(control->objectName(), QString::fromLatin1(control->metaObject()->className()))
        .arg(needs.width())
        .arg(needs.height())
        .arg(has.width())
        .arg(has.height());
}

// The size a list needs to show one of its items whole: the style's list around the text.
QSize ListNeeds(const QComboBox* list, const QString& item)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.currentText = item;
    const QFontMetrics metrics(list->font());
    const QSize text(metrics.horizontalAdvance(item), metrics.height());
    return list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list);
}

// The controls of `window` whose text does not fit them, as the tab that shows them is open: a
// label, button, check box, radio button, frame caption or list item larger than its control, a
// control that sticks out of its parent, tabs that do not fit their bar.
QStringList Clipped(QWidget* window)
{
    QStringList clipped;
    const auto need = [&](const QWidget* control, QSize needs) {
        if (needs.width() > control->width() || needs.height() > control->height())
            clipped << Describe(control, needs, control->size());
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // Qt's own parts (a list's pop-up, the tab bar's scroll arrows) are checked through their owners.
        if (control->window() != window || control->objectName().startsWith(QLatin1String("qt_")) ||
            !control->isVisible())
            continue;
        if (!control->objectName().isEmpty() && !control->parentWidget()->layout() &&
            !control->parentWidget()->rect().contains(control->geometry()))
            clipped << control->objectName() + QStringLiteral(" sticks out of its parent");
        if (auto* label = qobject_cast<QLabel*>(control)) {
            // What the label shows now (a shortened result shows its ellipsis, which the elision
            // tests check); a label that wraps needs its width's height.
            const QSize shown = label->QLabel::sizeHint();
            need(label, label->wordWrap() ? QSize(std::min(shown.width(), label->width()),
                                                  label->heightForWidth(label->width()))
                                          : shown);
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            // The style's hint adds 4 pixels of label margin to the height, which the layout never
            // gave its check boxes; what must show is the whole width, the square and the text.
            auto* button = static_cast<QAbstractButton*>(control);
            const bool radio = qobject_cast<QRadioButton*>(control);
            const int square = button->style()->pixelMetric(
                radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, nullptr, button);
            need(button, QSize(button->sizeHint().width(), std::max(square, button->fontMetrics().height())));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            need(button, button->sizeHint());
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            need(frame, QSize(frame->minimumSizeHint().width(), 0));
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // A list shows one item at a time; each must show whole when it is the one picked.
            for (int item = 0; item < list->count(); ++item) {
                const QSize needs = ListNeeds(list, list->itemText(item));
                if (needs.width() > list->width() || needs.height() > list->height())
                    clipped << Describe(list, needs, list->size()) + QStringLiteral(" for ") +
                                   list->itemText(item);
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            const int available = tabs->parentWidget()->width();
            if (tabs->sizeHint().width() > available)
                clipped << Describe(tabs, tabs->sizeHint(), QSize(available, tabs->height()));
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (!tabs->rect().contains(tabs->tabRect(tab)))
                    clipped << QStringLiteral("tab %1 (%2) is cut").arg(tab).arg(tabs->tabText(tab));
            }
        }
    }
    return clipped;
}

// Opens each tab of every tab set in turn, as a click on it does, and collects what does not fit.
QStringList ClippedOnEveryTab(QWidget* window)
{
    QStringList clipped;
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            // A window the screen holds only part of is scrolled to the tab first, as a user does.
            if (auto* area = window->findChild<QScrollArea*>()) {
                const QPoint tab =
                    tabs->tabBar()->mapTo(area->widget(), tabs->tabBar()->tabRect(page).center());
                area->ensureVisible(tab.x(), tab.y());
            }
            ClickAt(tabs->tabBar(), tabs->tabBar()->tabRect(page).center());
            if (tabs->currentIndex() != page)
                return {QStringLiteral("a click did not open tab %1").arg(tabs->tabText(page))};
            for (const QString& item : Clipped(window))
                clipped << tabs->tabText(page) + QStringLiteral(": ") + item;
            // The tools tab shows one page per tool: each is picked in turn and checked.
            auto* tools = tabs->widget(page)->findChild<QComboBox*>(QStringLiteral("ToolComboBox"));
            for (int tool = 0; tools && tool < tools->count(); ++tool) {
                PickItem(tools, tool);
                for (const QString& item : Clipped(window))
                    clipped << tools->itemText(tool) + QStringLiteral(": ") + item;
            }
        }
    }
    clipped.removeDuplicates();
    return clipped;
}

// The size a control of `design` rectangle has at a font `factor` times as large, give or take
// the rounding of its edges.
bool GrewBy(const QRect& shown, const QRect& design, double factor)
{
    const auto near = [](int a, double b) { return std::abs(a - b) <= 1.0; };
    return near(shown.left(), design.left() * factor) && near(shown.top(), design.top() * factor) &&
           near(shown.width(), design.width() * factor) && near(shown.height(), design.height() * factor);
}

// The strongest contrast any pixel of `area` makes against `background`: the text's own colour,
// where a glyph covers whole pixels.
double StrongestContrast(const QImage& image, const QRect& area, QRgb background)
{
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, Contrast(image.pixel(x, y), background));
    }
    return strongest;
}

QImage Drawn(QWidget* control)
{
    QImage image = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// The item of the tools list that names this tool.
int ToolIndex(std::u16string_view caption)
{
    for (std::size_t i = 0; i < kTools.size(); ++i) {
        if (QString::fromUtf8(kTools[i].caption) == QStringView(caption))
            return static_cast<int>(i);
    }
    qFatal("no tool %s", qPrintable(QStringView(caption).toString()));
}

// Chooses every tool once, as a user does, so that each page is built.
void OpenEveryTool(MainFormFixture& f)
{
    QComboBox* tools = f.combo("ToolComboBox");
    for (int tool = tools->count() - 1; tool >= 0; --tool)
        PickItem(tools, tool);
}

// Chooses a tool and types a plausible figure into each numeric field of its page, in the order
// of the page's fields, so that its results show.
void FillToolPage(MainFormFixture& f, int tool)
{
    PickItem(f.combo("ToolComboBox"), tool);
    auto* stack = f.control<QStackedWidget>("ToolStack");
    const QString samples[] = {QStringLiteral("45"), QStringLiteral("90"),  QStringLiteral("3"),
                               QStringLiteral("15"), QStringLiteral("300"), QStringLiteral("12"),
                               QStringLiteral("5")};
    const QList<NumericLineEdit*> fields = stack->currentWidget()->findChildren<NumericLineEdit*>();
    for (qsizetype i = 0; i < fields.size(); ++i)
        TypeInto(fields[i], samples[i % std::size(samples)]);
}

// The labels that show results: those a user can select text in.
QList<QLabel*> ResultLabels(QWidget* window)
{
    QList<QLabel*> results;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->textInteractionFlags() & Qt::TextSelectableByMouse)
            results << label;
    }
    return results;
}

QString AccessibleText(QWidget* control, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

// A label shortened so that the user sees it: an ellipsis, what stands on either side of it taken
// from the whole text, the whole text in the tooltip and the accessible name, and the ink inside
// the label.
QString CutWithoutSign(QLabel* label, const QString& whole)
{
    const QString shown = label->text();
    const qsizetype mark = shown.indexOf(QChar(0x2026));
    const QFontMetrics metrics(label->font());
    const QRect ink = metrics.boundingRect(shown);
    if (mark < 0)
        return label->objectName() + QStringLiteral(": no ellipsis in ") + shown;
    if (!whole.startsWith(shown.left(mark)) || !whole.endsWith(shown.mid(mark + 1)))
        return label->objectName() + QStringLiteral(": ") + shown + QStringLiteral(" is not from ") + whole;
    if (!QString(label->toolTip()).remove(QLatin1Char('\n')).startsWith(whole) ||
        AccessibleText(label, QAccessible::Name) != whole)
        return label->objectName() + QStringLiteral(": whole text lost: ") + label->toolTip();
    if (std::max(metrics.horizontalAdvance(shown), ink.x() + ink.width()) > label->contentsRect().width())
        return label->objectName() + QStringLiteral(": still wider than the label: ") + shown;
    return {};
}

// Gives the keyboard focus to `control` as a user does: Tab from a click into its tab's first field.
bool TabTo(QWidget* control)
{
    ShowTabOf(control);
    for (int press = 0; press < 80 && QApplication::focusWidget() != control; ++press)
        PressKey(control, Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

// The weakest contrast between the pixels of `after` and `before` at the points given.
double WeakestChange(const QImage& before, const QImage& after, const QList<QPoint>& points)
{
    double weakest = 21;
    for (const QPoint& point : points)
        weakest = std::min(weakest, Contrast(after.pixel(point), before.pixel(point)));
    return weakest;
}

// Points just outside the four edges of `rect`, in the middle of each.
QList<QPoint> AroundEdges(const QRect& rect)
{
    const QPoint centre = rect.center();
    return {QPoint(rect.left() - 1, centre.y()), QPoint(rect.right() + 1, centre.y()),
            QPoint(centre.x(), rect.top() - 1), QPoint(centre.x(), rect.bottom() + 1)};
}

// The window as drawn, and a control's rectangle in it.
QImage DrawnWindow(QWidget* control) { return Drawn(control->window()); }
QRect InWindow(QWidget* control, const QRect& rect)
{
    return QRect(control->mapTo(control->window(), rect.topLeft()), rect.size());
}

// A tool page with one result, written as every page writes its results.
class OneResultPage final : public ToolPage {
public:
    OneResultPage() : ToolPage(ToolContext{})
    {
        result = new QLabel(this);
        result->setObjectName(QStringLiteral("LengthResultLabel"));
        result->setGeometry(0, 0, 100, 20);
    }
    void write(const std::string& text) { showResult(*result, text); }
    QLabel* result;

protected:
    void recompute() override {} // its one result is written by the test
};

} // namespace

void LegibilityTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    m_designFont = QApplication::font();
    m_lightPalette = QApplication::palette();
    m_style = QApplication::style()->name();
    // The layout was drawn for Qt's default font here: DejaVu Sans at 12 pixels.
    QCOMPARE(QFontInfo(m_designFont).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(m_designFont).pixelSize(), 12);
}

void LegibilityTest::cleanup()
{
    QApplication::setFont(m_designFont);
    QApplication::setStyle(m_style);
    QApplication::setPalette(m_lightPalette);
}

void LegibilityTest::designFontKeepsLayout()
{
    MainFormFixture f;
    const QMap<QString, QRect> mainRects =
        DesignRects(QStringLiteral(CORVANE_SOURCE_DIR "/src/app/forms/main_form.ui"));
    QCOMPARE(f.form->size(), mainRects.value(QStringLiteral("TMainForm")).size());
    int compared = 0;
    for (auto it = mainRects.cbegin(); it != mainRects.cend(); ++it) {
        if (it.key() == QLatin1String("TMainForm"))
            continue;
        QCOMPARE(f.control<QWidget>(qPrintable(it.key()))->geometry(), it.value());
        ++compared;
    }
    QVERIFY(compared > 40);
    QVERIFY2(ClippedOnEveryTab(f.form.get()).isEmpty(),
             qPrintable(ClippedOnEveryTab(f.form.get()).join('\n')));

    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    about.buildWidgets();
    const QMap<QString, QRect> aboutRects =
        DesignRects(QStringLiteral(CORVANE_SOURCE_DIR "/src/app/forms/about_form.ui"));
    QCOMPARE(about.size(), aboutRects.value(QStringLiteral("TAboutForm")).size());
    for (auto it = aboutRects.cbegin(); it != aboutRects.cend(); ++it) {
        // The address is sized to its text.
        if (it.key() != QLatin1String("TAboutForm") && it.key() != QLatin1String("UrlLabel"))
            QCOMPARE(about.findChild<QWidget*>(it.key())->geometry(), it.value());
    }
    QCOMPARE(about.findChild<QLabel*>(QStringLiteral("Label2"))->font().pixelSize(), 22);
}

void LegibilityTest::mainWindowFits_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<double>("growth");
    QFont design = QApplication::font();
    QTest::newRow("1.25 times") << Enlarged(design, 1.25) << 1.25;
    QTest::newRow("1.5 times") << Enlarged(design, 1.5) << 1.5;
    QTest::newRow("13 points") << Enlarged(design, 13.0 / 9.0) << 13.0 / 9.0;
    QTest::newRow("twice") << Enlarged(design, 2.0) << 2.0;
    // Same height, letters a quarter wider: the window grows by the width of the text.
    QFont wide = design;
    wide.setStretch(QFont::Expanded);
    QTest::newRow("wider letters") << wide << 1.25;
}

void LegibilityTest::mainWindowFits()
{
    QFETCH(QFont, font);
    QFETCH(double, growth);
    QApplication::setFont(font);
    MainFormFixture f;
    // The controls grew with the text; the window with them, as far as the screen holds it, and
    // stays fixed at its new size.
    const QWidget* page = f.form->findChild<QScrollArea*>()->widget();
    QVERIFY2(page->width() >= std::floor(393 * growth * 0.97) &&
                 page->height() >= std::floor(473 * growth * 0.97),
             qPrintable(QStringLiteral("%1x%2").arg(page->width()).arg(page->height())));
    const QSize room = f.form->screen()->availableGeometry().size();
    QVERIFY2(f.form->width() <= room.width() && f.form->height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(f.form->width()).arg(f.form->height())));
    QVERIFY(f.form->width() >= std::min(page->width(), room.width() * 3 / 4));
    QVERIFY(f.form->height() >= std::min(page->height(), room.height() * 3 / 4));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QCOMPARE(f.form->size(), f.form->maximumSize());
    const QStringList clipped = ClippedOnEveryTab(f.form.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    // The tab bar shows every tab without scroll arrows.
    for (QAbstractButton* arrow :
         f.control<QTabWidget>("PageControl")->tabBar()->findChildren<QAbstractButton*>())
        QVERIFY(!arrow->isVisible());
}

void LegibilityTest::aboutWindowFits_data() { mainWindowFits_data(); }

void LegibilityTest::aboutWindowFits()
{
    QFETCH(QFont, font);
    QFETCH(double, growth);
    QApplication::setFont(font);
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    QStringList clipped;
    QSize shown, page;
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        shown = about.size();
        page = about.findChild<QScrollArea*>()->widget()->size();
        clipped = Clipped(&about);
        about.accept();
    });
    about.exec();
    // The controls grew with the text; the window with them, as far as the screen holds it.
    QVERIFY2(page.width() >= std::floor(401 * growth * 0.97) &&
                 page.height() >= std::floor(273 * growth * 0.97),
             qPrintable(QStringLiteral("%1x%2").arg(page.width()).arg(page.height())));
    const QSize room = about.screen()->availableGeometry().size();
    QVERIFY(shown.width() <= room.width() && shown.height() <= room.height());
    QVERIFY(shown.width() >= std::min(page.width(), room.width() * 3 / 4));
    QVERIFY(shown.height() >= std::min(page.height(), room.height() * 3 / 4));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    // The name keeps its size against the text around it, and the logo fills its larger frame.
    const auto* name = about.findChild<QLabel*>(QStringLiteral("Label2"));
    const double textGrowth = QFontInfo(font).pixelSize() / 12.0;
    QVERIFY2(std::abs(name->font().pixelSize() - 22 * textGrowth) <= 1.5,
             qPrintable(QString::number(name->font().pixelSize())));
    const auto* logo = about.findChild<QLabel*>(QStringLiteral("Logo"));
    QVERIFY(logo->width() > 64);
    QVERIFY(logo->pixmap().width() >= logo->width() * logo->devicePixelRatio());
}

void LegibilityTest::errorBoxFits()
{
    QApplication::setFont(Enlarged(m_designFont, 1.5));
    QStringList clipped;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
        seen = true;
        clipped = Clipped(box);
        box->button(QMessageBox::Ok)->click();
    });
    MessageBoxReporter reporter;
    reporter.report(QStringLiteral("\"1..2\" is an invalid float"));
    QVERIFY(seen);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

void LegibilityTest::followsFontChangeWhileOpen()
{
    MainFormFixture f;
    QWidget* unit = f.control<QWidget>("CurrentRegulUnitLabel");
    const QRect design = unit->geometry();
    // The desktop's font changes while the program runs: the window follows, and comes back.
    QApplication::setFont(Enlarged(m_designFont, 1.5));
    QTRY_VERIFY(f.form->width() > 393);
    QVERIFY2(GrewBy(unit->geometry(), design, 1.5), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                   .arg(unit->x())
                                                                   .arg(unit->y())
                                                                   .arg(unit->width())
                                                                   .arg(unit->height())));
    const QStringList clipped = ClippedOnEveryTab(f.form.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    QApplication::setFont(m_designFont);
    QTRY_COMPARE(f.form->size(), QSize(393, 473));
    QCOMPARE(unit->geometry(), design);
}

void LegibilityTest::resultFieldReads_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void LegibilityTest::resultFieldReads()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(DarkPalette());
    MainFormFixture f;
    TypeInto(f.edit("RealEdit"), QStringLiteral("88"));
    // Either direction: the field that shows the result is disabled and reads.
    for (const char* result : {"ReduceEdit", "RealEdit"}) {
        QLineEdit* field = f.edit(result);
        QVERIFY(!field->isEnabled());
        QVERIFY(!field->text().isEmpty());
        const QImage drawn = Drawn(field);
        // The text is right-aligned; the field's left end is its bare background.
        const QRgb background = drawn.pixel(5, drawn.height() / 2);
        const QRect text = QRect(drawn.width() / 2, 4, drawn.width() / 2 - 4, drawn.height() - 8);
        const double contrast = StrongestContrast(drawn, text, background);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(result).arg(contrast)));
        // Still drawn apart from a field that takes typing.
        QVERIFY(field->palette().color(QPalette::Disabled, QPalette::Text) !=
                field->palette().color(QPalette::Active, QPalette::Text));
        ClickButton(f.control<QRadioButton>("ReduceRadioButton"));
        TypeInto(f.edit("ReduceEdit"), QStringLiteral("12"));
    }
}

void LegibilityTest::linkReads_data() { resultFieldReads_data(); }

void LegibilityTest::linkReads()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(DarkPalette());
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    QImage plain, focused;
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        auto* link = about.findChild<QLabel*>(QStringLiteral("UrlLabel"));
        plain = Drawn(link);
        QTest::keyClick(about.windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(link->hasFocus());
        focused = Drawn(link);
        about.accept();
    });
    about.exec();
    const QRgb window = about.palette().color(QPalette::Window).rgb();
    QVERIFY(!plain.isNull() && !focused.isNull());
    // The address (its underline covers whole pixels) and the frame around it when it has the focus.
    const double text = StrongestContrast(plain, plain.rect(), window);
    QVERIFY2(text >= 4.5, qPrintable(QString::number(text)));
    const double frame = std::min(Contrast(focused.pixel(0, focused.height() / 2), window),
                                  Contrast(focused.pixel(focused.width() / 2, 0), window));
    QVERIFY2(frame >= 4.5, qPrintable(QString::number(frame)));
}

void LegibilityTest::fitsTheScreen()
{
    // Text four times the design size: the window stops at the screen, and Tab brings every
    // control, the last ones included, into sight.
    QApplication::setFont(Enlarged(m_designFont, 4));
    MainFormFixture f;
    const QRect room = f.form->screen()->availableGeometry();
    QVERIFY2(f.form->width() <= room.width() && f.form->height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(f.form->width()).arg(f.form->height())));
    auto* area = f.form->findChild<QScrollArea*>();
    QVERIFY(area->widget()->height() > area->viewport()->height());
    for (const char* name : {"QuitButton", "AboutButton", "RealRadioButton", "DistanceEdit"}) {
        auto* control = f.control<QWidget>(name);
        QVERIFY2(TabTo(control), name);
        const QRect shown(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
        QVERIFY2(area->viewport()->rect().contains(shown), name);
    }
}

void LegibilityTest::cutResultsShowIt_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("tool");
    QTest::newRow("run for a tiny grade") << QStringList{"RampHeightEdit", "RampWantedGradeEdit"}
                                          << QStringList{"40", "1e-30"} << "RampNeededLengthResultLabel"
                                          << " cm" << ToolIndex(u"Rampe");
    QTest::newRow("radius for a tiny grade") << QStringList{"HelixRisePerTurnEdit", "HelixMaximumGradeEdit"}
                                             << QStringList{"100", "1e-30"} << "HelixMinimumRadiusResultLabel"
                                             << "sans la courbe)" << ToolIndex(u"Hélice");
    QTest::newRow("length for a tiny current") << QStringList{"AllowedDropEdit", "CurrentEdit"}
                                               << QStringList{"0.5", "1e-30"} << "LengthForDropResultLabel"
                                               << " m" << ToolIndex(u"Câblage");
    QTest::newRow("speed for a long run")
        << QStringList{"DistanceEdit", "TimeEdit"} << QStringList{"1e25", "1"} << "RealSpeedResultLabel"
        << " km/h" << -1;
}

void LegibilityTest::cutResultsShowIt()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, texts);
    QFETCH(QString, result);
    QFETCH(QString, unit);
    QFETCH(int, tool);
    MainFormFixture f;
    if (tool >= 0)
        PickItem(f.combo("ToolComboBox"), tool);
    for (qsizetype i = 0; i < fields.size(); ++i)
        PasteInto(f.edit(qPrintable(fields[i])), texts[i]);
    QCOMPARE(f.reporter.messages, QStringList());
    auto* label = f.control<QLabel>(qPrintable(result));
    const QString whole = WholeResultText(*label);
    // The number never loses its unit.
    QVERIFY2(whole.endsWith(unit) && label->text().endsWith(unit), qPrintable(label->text()));
    const QString fault = CutWithoutSign(label, whole);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void LegibilityTest::everyResultShowsItIsCut()
{
    MainFormFixture f;
    OpenEveryTool(f);
    const QList<QLabel*> results = ResultLabels(f.form.get());
    QVERIFY(results.contains(f.control<QLabel>("HelixAdviceResultLabel")));
    QVERIFY(results.contains(f.control<QLabel>("SectionForDropResultLabel")));
    QVERIFY(results.contains(f.control<QLabel>("HighUnitLabel")));
    QVERIFY(results.contains(f.control<QLabel>("TimeForDistanceResultLabel")));
    // Text five times as wide: every result is too long for its label, and the handlers write
    // them again through the same means.
    QMap<QLabel*, QFont> fonts;
    for (QLabel* label : results) {
        fonts[label] = label->font();
        label->setFont(Enlarged(label->font(), 5));
    }
    // The fields of the four tabs, then those of every tool page, chosen in the list first.
    const std::pair<const char*, const char*> tabInputs[] = {
        {"RealEdit", "12.5"},         {"TimeEdit", "10"},        {"WantedSpeedEdit", "80"},
        {"LedVoltageComboBox", "12"}, {"VoltageRegulEdit", "5"}, {"CurrentRegulEdit", "20"}};
    for (const auto& [field, text] : tabInputs)
        TypeInto(f.control<QWidget>(field), QString::fromLatin1(text));
    for (std::size_t tool = 0; tool < kTools.size(); ++tool)
        FillToolPage(f, static_cast<int>(tool));
    QCOMPARE(f.reporter.messages, QStringList());
    QMap<QLabel*, QString> wholes;
    for (QLabel* label : results) {
        const QString whole = WholeResultText(*label);
        QVERIFY2(whole.size() > 2, qPrintable(label->objectName()));
        // A page's layout may find room for the larger text: then it shows whole, ink inside the
        // label; anything else must show that it is cut.
        const QRect ink = label->fontMetrics().boundingRect(whole);
        const bool wholeInside = label->text() == whole && ink.width() <= label->contentsRect().width();
        const QString fault = wholeInside ? QString() : CutWithoutSign(label, whole);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        wholes[label] = whole;
    }
    // Back at their own font, the whole texts show again, named by themselves.
    for (QLabel* label : results) {
        label->setFont(fonts[label]);
        QTRY_COMPARE(label->text(), wholes[label]);
        QCOMPARE(AccessibleText(label, QAccessible::Name), wholes[label]);
    }
}

void LegibilityTest::pageResultsShowTheyAreCut()
{
    OneResultPage page;
    page.write("12,5 cm");
    QCOMPARE(page.result->text(), QStringLiteral("12,5 cm"));
    QCOMPARE(page.result->toolTip(), QString());
    const QString whole = QStringLiteral("12732395447351626000000000000000,0 cm");
    page.write(whole.toStdString());
    const QString fault = CutWithoutSign(page.result, whole);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(page.result->text().endsWith(QStringLiteral(" cm")));
}

void LegibilityTest::longResultTooltipFitsTheScreen()
{
    // A 10,000-character result: its tooltip, shown as hovering shows it, keeps within the screen
    // and still holds the whole text, which stays the label's accessible name.
    QWidget window;
    auto* label = new QLabel(&window);
    label->setGeometry(10, 10, 200, 30);
    const QString whole = QString(9995, QLatin1Char('7')) + QStringLiteral(",0 cm");
    QCOMPARE(whole.size(), 10000);
    ShowResultText(*label, whole);
    window.resize(240, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(label->text().contains(QChar(0x2026)));
    QCOMPARE(QString(label->toolTip()).remove(QLatin1Char('\n')), whole);
    QCOMPARE(AccessibleText(label, QAccessible::Name), whole);

    QToolTip::showText(label->mapToGlobal(label->rect().center()), label->toolTip(), label);
    QWidget* tip = nullptr;
    QTRY_VERIFY((tip = [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return widget;
        }
        return static_cast<QWidget*>(nullptr);
    }()));
    const QRect screen = label->screen()->availableGeometry();
    QVERIFY2(tip->width() <= screen.width(),
             qPrintable(
                 QStringLiteral("%1 px wide on a screen %2 px wide").arg(tip->width()).arg(screen.width())));
    QVERIFY(tip->x() >= screen.left() && tip->geometry().right() <= screen.right());
    QToolTip::hideText();
}

void LegibilityTest::keyboardFocusShows_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    for (const char* style : {"fusion", "windows"}) {
        QTest::addRow("%s light", style) << style << false;
        QTest::addRow("%s dark", style) << style << true;
    }
}

void LegibilityTest::keyboardFocusShows()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QApplication::setStyle(style);
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    MainFormFixture f;
    auto* tabs = f.control<QTabWidget>("PageControl");
    for (const char* name :
         {"QuitButton", "AboutButton", "ScaleComboBox", "RealRadioButton", "LedLPCheckBox", "PageControl"}) {
        QWidget* control = f.control<QWidget>(name);
        if (control == tabs) {
            control = tabs->tabBar();
            ClickInto(f.edit("RealEdit"));
        } else {
            ShowTabOf(control);
        }
        QVERIFY(QApplication::focusWidget() != control);
        const QImage before = DrawnWindow(control);
        QVERIFY2(TabTo(control), name);
        const QImage after = DrawnWindow(control);
        // Around the control; on the tab bar, around the tab the arrow keys move.
        QRect around = InWindow(control, control->rect());
        if (control == tabs->tabBar())
            around = InWindow(control, tabs->tabBar()->tabRect(tabs->currentIndex()));
        const double contrast = WeakestChange(before, after, AroundEdges(around));
        QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(contrast)));
    }
}

void LegibilityTest::checkedStateShows_data() { keyboardFocusShows_data(); }

void LegibilityTest::checkedStateShows()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    QApplication::setStyle(style);
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());
    MainFormFixture f;
    for (const char* name : {"ReduceRadioButton", "LedLPCheckBox", "LedNormCheckBox"}) {
        auto* button = f.control<QAbstractButton>(name);
        ShowTabOf(button);
        if (button->isChecked())
            ClickButton(button);
        QVERIFY(!button->isChecked());
        const QImage unchecked = Drawn(button);
        const bool radio = qobject_cast<QRadioButton*>(button);
        ClickButton(button);
        QVERIFY(button->isChecked());
        // Away from the focus, which the click gave it, so that only the mark differs.
        ClickInto(f.control<QWidget>(radio ? "DistanceEdit" : "LedVoltageComboBox"));
        const QImage checked = Drawn(button);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
        // The mark: the strongest change inside the indicator, against what was there unchecked.
        double strongest = 1;
        for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
            for (int x = indicator.left(); x <= indicator.right(); ++x)
                strongest = std::max(strongest, Contrast(checked.pixel(x, y), unchecked.pixel(x, y)));
        }
        QVERIFY2(strongest >= 3.0, qPrintable(QStringLiteral("%1: %2").arg(name).arg(strongest)));
    }
}

void LegibilityTest::typingFindsScale_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("scale");
    QTest::newRow("N, after a blank") << "n"
                                      << " N - (1/160)";
    QTest::newRow("Z, after a blank") << "z"
                                      << " Z - (1/220)";
    QTest::newRow("G, after a blank") << "g"
                                      << " G - (1/24)";
    QTest::newRow("T: TT comes first after HO") << "t"
                                                << "TT - (1/120)";
    QTest::newRow("A, no blank") << "a"
                                 << "Aucune - (1/1)";
    QTest::newRow("two letters") << "oo"
                                 << "OO - (1/76.2)";
}

void LegibilityTest::typingFindsScale()
{
    QFETCH(QString, keys);
    QFETCH(QString, scale);
    MainFormFixture f;
    QComboBox* list = f.combo("ScaleComboBox");
    // A click opens the list and gives it the focus; Escape closes it and leaves the focus there.
    ClickAt(list, list->rect().center());
    QTRY_VERIFY(list->view()->isVisible());
    PressKey(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->view()->isVisible());
    QCOMPARE(QApplication::focusWidget(), list);
    TypeKeys(list, keys);
    QCOMPARE(list->currentText(), scale);
    // The captions themselves keep their blanks.
    QCOMPARE(list->itemText(calc::ScaleIndex(" N - (1/160)")), QStringLiteral(" N - (1/160)"));
}

void LegibilityTest::quitKeyPressesQuit_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in a field") << "RealEdit";
    QTest::newRow("in a list") << "ScaleComboBox";
    QTest::newRow("in the supply list's text") << "LedVoltageComboBox";
}

void LegibilityTest::quitKeyPressesQuit()
{
    QFETCH(QString, focus);
    MainFormFixture f;
    QSignalSpy pressed(f.control<QPushButton>("QuitButton"), &QPushButton::clicked);
    QWidget* control = f.control<QWidget>(qPrintable(focus));
    if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
        ShowTabOf(list);
        QVERIFY(TabTo(list));
    } else {
        ClickInto(control);
    }
    PressKey(control, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(pressed.count(), 1);
}

void LegibilityTest::unreadableFieldMarked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("bad");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("tool");
    QTest::newRow("length, light") << "RealEdit"
                                   << "1..2"
                                   << "m" << false << -1;
    QTest::newRow("length, dark") << "RealEdit"
                                  << "1..2"
                                  << "m" << true << -1;
    QTest::newRow("supply list, dark") << "LedVoltageComboBox"
                                       << "abc"
                                       << "V" << true << -1;
    QTest::newRow("ramp height, light") << "RampHeightEdit"
                                        << "4e9999"
                                        << "mm" << false << ToolIndex(u"Rampe");
    // The first field of every tool page, its unit whatever it says before the mark.
    for (std::size_t tool = 0; tool < kTools.size(); ++tool)
        QTest::newRow(kTools[tool].caption) << ""
                                            << "4e9999"
                                            << "" << false << static_cast<int>(tool);
}

void LegibilityTest::unreadableFieldMarked()
{
    QFETCH(QString, field);
    QFETCH(QString, bad);
    QFETCH(QString, unit);
    QFETCH(bool, dark);
    QFETCH(int, tool);
    if (dark)
        QApplication::setPalette(DarkPalette());
    MainFormFixture f;
    if (tool >= 0)
        PickItem(f.combo("ToolComboBox"), tool);
    QWidget* control =
        field.isEmpty()
            ? f.control<QStackedWidget>("ToolStack")->currentWidget()->findChild<NumericLineEdit*>()
            : f.control<QWidget>(qPrintable(field));
    QVERIFY(control);
    if (unit.isEmpty())
        unit = AccessibleText(control, QAccessible::Description);
    QVERIFY(!unit.isEmpty());
    ShowTabOf(control);
    const QImage plain = DrawnWindow(control);
    const QList<QPoint> around = AroundEdges(InWindow(control, control->rect()));
    const QString result = f.labelText("HighUnitLabel");
    PasteInto(control, bad);
    // The four tabs tell it in the error box; a tool page on its own line, with no box.
    QCOMPARE(f.reporter.messages.size(), tool >= 0 ? 0 : 1);
    const double contrast = WeakestChange(plain, DrawnWindow(control), around);
    QVERIFY2(contrast >= 3.0, qPrintable(QString::number(contrast)));
    QCOMPARE(AccessibleText(control, QAccessible::Description),
             unit + QStringLiteral(" ; ") + UnreadableFieldNotice());
    // No other field is marked.
    for (QWidget* other : {f.control<QWidget>("DistanceEdit"), f.control<QWidget>("VoltageRegulEdit")}) {
        if (other != control)
            QVERIFY(!AccessibleText(other, QAccessible::Description).contains(UnreadableFieldNotice()));
    }
    QCOMPARE(f.labelText("HighUnitLabel"), result);
    // Still marked while the text stays unreadable, gone once it reads.
    TypeKeys(control, QStringLiteral("x"));
    QCOMPARE(AccessibleText(control, QAccessible::Description),
             unit + QStringLiteral(" ; ") + UnreadableFieldNotice());
    TypeInto(control, QStringLiteral("12"));
    QCOMPARE(AccessibleText(control, QAccessible::Description), unit);
    const auto strongestChange = [&] {
        const QImage now = DrawnWindow(control);
        double strongest = 1;
        for (const QPoint& point : around)
            strongest = std::max(strongest, Contrast(now.pixel(point), plain.pixel(point)));
        return strongest;
    };
    QTRY_VERIFY(strongestChange() < 1.1);
}

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
