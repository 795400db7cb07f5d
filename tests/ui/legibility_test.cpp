// The windows for low vision: at a larger default font every control grows so that its text shows
// whole, on every tab and in the About window; at the font the layout was drawn for nothing moves;
// the result field and the link read at 4.5:1 or better in a light and a dark palette.
#include "app/about_form.h"
#include "main_form_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <cmath>
#include <functional>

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

private:
    QTemporaryDir m_workDir;
    QFont m_designFont;
    QPalette m_lightPalette;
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
        .arg(needs.width()).arg(needs.height()).arg(has.width()).arg(has.height());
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
            need(label, label->sizeHint());
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            // The style's hint adds 4 pixels of label margin to the height, which the layout never
            // gave its check boxes; what must show is the whole width, the square and the text.
            auto* button = static_cast<QAbstractButton*>(control);
            const bool radio = qobject_cast<QRadioButton*>(control);
            const int square = button->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight
                                                                   : QStyle::PM_IndicatorHeight, nullptr, button);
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
                    clipped << Describe(list, needs, list->size()) + QStringLiteral(" for ") + list->itemText(item);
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

QFont Enlarged(const QFont& font, double factor)
{
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * factor);
    return larger;
}

// The size a control of `design` rectangle has at a font `factor` times as large, give or take
// the rounding of its edges.
bool GrewBy(const QRect& shown, const QRect& design, double factor)
{
    const auto near = [](int a, double b) { return std::abs(a - b) <= 1.0; };
    return near(shown.left(), design.left() * factor) && near(shown.top(), design.top() * factor) &&
           near(shown.width(), design.width() * factor) && near(shown.height(), design.height() * factor);
}

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The contrast ratio of two colours by their relative luminance, as accessibility guidelines
// measure it.
double Contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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

// A dark scheme as desktops ship them: light text on dark grey, a mid-grey disabled text and a
// mid-blue link, both of which read poorly on it.
QPalette DarkPalette()
{
    QPalette dark;
    const auto all = [&](QPalette::ColorRole role, QColor colour) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            dark.setColor(group, role, colour);
    };
    all(QPalette::Window, QColor(0x35, 0x35, 0x35));
    all(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    all(QPalette::Base, QColor(0x23, 0x23, 0x23));
    all(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    all(QPalette::Text, QColor(0xee, 0xee, 0xee));
    all(QPalette::Button, QColor(0x35, 0x35, 0x35));
    all(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    all(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    all(QPalette::HighlightedText, Qt::black);
    all(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    return dark;
}

} // namespace

void LegibilityTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    m_designFont = QApplication::font();
    m_lightPalette = QApplication::palette();
    // The layout was drawn for Qt's default font here: DejaVu Sans at 12 pixels.
    QCOMPARE(QFontInfo(m_designFont).family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(QFontInfo(m_designFont).pixelSize(), 12);
}

void LegibilityTest::cleanup()
{
    QApplication::setFont(m_designFont);
    QApplication::setPalette(m_lightPalette);
}

void LegibilityTest::designFontKeepsLayout()
{
    MainFormFixture f;
    const QMap<QString, QRect> mainRects = DesignRects(QStringLiteral(CORVANE_SOURCE_DIR "/src/app/main_form.ui"));
    QCOMPARE(f.form->size(), mainRects.value(QStringLiteral("TMainForm")).size());
    int compared = 0;
    for (auto it = mainRects.cbegin(); it != mainRects.cend(); ++it) {
        if (it.key() == QLatin1String("TMainForm"))
            continue;
        QCOMPARE(f.control<QWidget>(qPrintable(it.key()))->geometry(), it.value());
        ++compared;
    }
    QVERIFY(compared > 40);
    QVERIFY2(ClippedOnEveryTab(f.form.get()).isEmpty(), qPrintable(ClippedOnEveryTab(f.form.get()).join('\n')));

    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    about.buildWidgets();
    const QMap<QString, QRect> aboutRects = DesignRects(QStringLiteral(CORVANE_SOURCE_DIR "/src/app/about_form.ui"));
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
    // The window grew with the text and stays fixed at its new size.
    QVERIFY2(f.form->width() >= std::floor(393 * growth * 0.97) && f.form->height() >= std::floor(473 * growth * 0.97),
             qPrintable(QStringLiteral("%1x%2").arg(f.form->width()).arg(f.form->height())));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QCOMPARE(f.form->size(), f.form->maximumSize());
    const QStringList clipped = ClippedOnEveryTab(f.form.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    // The tab bar shows every tab without scroll arrows.
    for (QAbstractButton* arrow : f.control<QTabWidget>("PageControl")->tabBar()->findChildren<QAbstractButton*>())
        QVERIFY(!arrow->isVisible());
}

void LegibilityTest::aboutWindowFits_data()
{
    mainWindowFits_data();
}

void LegibilityTest::aboutWindowFits()
{
    QFETCH(QFont, font);
    QFETCH(double, growth);
    QApplication::setFont(font);
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
    TAboutForm about(declarations, {});
    QStringList clipped;
    QSize shown;
    QTimer::singleShot(0, &about, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &about);
        shown = about.size();
        clipped = Clipped(&about);
        about.accept();
    });
    about.exec();
    QVERIFY2(shown.width() >= std::floor(401 * growth * 0.97) && shown.height() >= std::floor(273 * growth * 0.97),
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    // The name keeps its size against the text around it, and the logo fills its larger frame.
    const auto* name = about.findChild<QLabel*>(QStringLiteral("Label2"));
    const double textGrowth = QFontInfo(font).pixelSize() / 12.0;
    QVERIFY2(std::abs(name->font().pixelSize() - 22 * textGrowth) <= 1.5, qPrintable(QString::number(name->font().pixelSize())));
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
        .arg(unit->x()).arg(unit->y()).arg(unit->width()).arg(unit->height())));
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

void LegibilityTest::linkReads_data()
{
    resultFieldReads_data();
}

void LegibilityTest::linkReads()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(DarkPalette());
    const i18n::StringGroup declarations = i18n::MakeDeclarations();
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

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
