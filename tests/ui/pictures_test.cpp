// The compiled-in pictures: every button, the logo and the window icon show the PNG drawn for
// their size and for the screen's pixel ratio, and the window icon matches the desktop icons.
#include "app/forms/about_form.h"
#include "main_form_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void buttonPictures_data();
    void buttonPictures();
    void logoSharpAtScreenRatio();
    void windowIconMatchesDesktopIcons();

private:
    QTemporaryDir m_workDir;
};

namespace {

QImage Premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Compiled(const char* fileName)
{
    return Premultiplied(QImage(QStringLiteral(":/icons/") + QLatin1String(fileName), "png"));
}

} // namespace

void PicturesTest::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    QVERIFY(QDir::setCurrent(m_workDir.path()));
}

void PicturesTest::buttonPictures_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Quitter") << "main"
                             << "QuitButton"
                             << "quit";
    QTest::newRow("À propos") << "main"
                              << "AboutButton"
                              << "about";
    QTest::newRow("OK") << "about"
                        << "OkButton"
                        << "ok";
}

void PicturesTest::buttonPictures()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    MainFormFixture f;
    TAboutForm about(f.declarations, {}, f.form.get());
    about.buildWidgets();
    QWidget* owner = window == QLatin1String("main") ? static_cast<QWidget*>(f.form.get()) : &about;
    const QPushButton* pushButton = owner->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QCOMPARE(pushButton->iconSize(), QSize(24, 24));

    const QByteArray oneX = (picture + QStringLiteral(".png")).toLatin1();
    const QByteArray twoX = (picture + QStringLiteral("@2x.png")).toLatin1();
    QCOMPARE(Compiled(oneX).size(), QSize(24, 24));
    QCOMPARE(Compiled(twoX).size(), QSize(48, 48));
    // What the style asks for on a normal screen and on a doubled one: the drawing made for that
    // size, not the other one scaled.
    const QPixmap normal = pushButton->icon().pixmap(QSize(24, 24), 1.0);
    const QPixmap doubled = pushButton->icon().pixmap(QSize(24, 24), 2.0);
    QCOMPARE(Premultiplied(normal.toImage()), Compiled(oneX));
    QCOMPARE(Premultiplied(doubled.toImage()), Compiled(twoX));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
}

void PicturesTest::logoSharpAtScreenRatio()
{
    const i18n::StringGroup declarations = MakeWindowDeclarations();
    TAboutForm about(declarations, {});
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QLabel* logo = about.findChild<QLabel*>(QStringLiteral("Logo"));
    QVERIFY(logo);
    QCOMPARE(logo->size(), QSize(64, 64));
    // The ctest run repeats this with QT_SCALE_FACTOR=2, where the 128-pixel drawing is shown.
    const qreal ratio = about.devicePixelRatio();
    const QPixmap shown = logo->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(Premultiplied(shown.toImage()), Compiled(ratio > 1 ? "corvane-vx@2x.png" : "corvane-vx.png"));
}

void PicturesTest::windowIconMatchesDesktopIcons()
{
    MainFormFixture f;
    const QIcon icon = f.form->windowIcon();
    // An X11 window manager is sent one picture for each of these sizes.
    for (int size : {16, 32, 64, 128}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
        const QString desktopIcon =
            QStringLiteral(CORVANE_SOURCE_DIR "/packaging/icons/hicolor/%1x%1/apps/corvane-vx.png").arg(size);
        const QImage expected = Premultiplied(QImage(desktopIcon, "png"));
        QVERIFY2(!expected.isNull(), qPrintable(desktopIcon));
        // packaging/icons/render.sh must be run again whenever the logo's SVG changes.
        QCOMPARE(Premultiplied(icon.pixmap(QSize(size, size), 1.0).toImage()), expected);
    }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
