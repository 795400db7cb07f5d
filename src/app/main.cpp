#include "app/forms/about_form.h"
#include "app/forms/centre_on_desktop.h"
#include "app/forms/error_report.h"
#include "app/forms/locale_separators.h"
#include "app/forms/main_form.h"
#include "app/forms/url_opener.h"
#include "app/forms/window_declarations.h"
#include "app/single_copy/single_instance.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

namespace {

// On X11/Wayland desktops Qt cannot start without a display; say so in one line instead of
// letting the toolkit abort.
bool HasGraphicalSession()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

// Un-minimised, on top and active, with its open About window if there is one.
void BringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// Fusion draws every group box's frame from a picture it names without a format, and reading
// it so makes Qt load each image plugin (SVG's with its library) to ask whether the file is
// theirs. Read here with Qt's own PNG reader, the picture waits in the pixmap cache under the key
// QPixmap::load looks for (its path, date, size and pixmap type, each byte as two hexadecimal
// digits, low digit first); under another key it is only read once more.
void CacheFusionFramePicture()
{
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    const QFileInfo info(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    QImageReader reader(info.filePath(), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return;
    const auto hex = [](auto value) {
        QString digits;
        for (std::size_t i = 0; i < sizeof(value); ++i) {
            const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xff);
            digits += QLatin1Char("0123456789abcdef"[byte & 0xf]);
            digits += QLatin1Char("0123456789abcdef"[byte >> 4]);
        }
        return digits;
    };
    const QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
                        hex(static_cast<quint32>(info.lastModified().toSecsSinceEpoch())) +
                        hex(static_cast<quint64>(info.size())) +
                        hex(quint32{0} /* QPlatformPixmap::PixmapType */);
    QPixmapCache::insert(key, QPixmap::fromImage(image));
}

// One line on standard error, whatever a folder's name holds.
void SayOneLine(QByteArray line)
{
    line.replace('\n', ' ').replace('\r', ' ').append('\n');
    std::fputs(line.constData(), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasGraphicalSession()) {
        std::fputs("Corvane.vx needs a graphical session: no display was found.\n", stderr);
        return EXIT_FAILURE;
    }

    QCoreApplication::setApplicationName(QStringLiteral("Corvane.vx"));
    QApplication application(argc, argv);

    // One copy per display: a start on another seat or a nested server gets a window of its own.
    TUniqueInstance UniqueInstance(QStringLiteral("Lumetra"),
                                   GuardDisplayName(QGuiApplication::platformName()));
    const bool anotherCopyRuns = !UniqueInstance.tryHold();
    for (const QString& place : UniqueInstance.untrustedPlaces())
        SayOneLine("Corvane.vx: " + place.toLocal8Bit() + " is not used by the single-copy guard.");
    if (const QString reason = UniqueInstance.guardOffReason(); !reason.isEmpty())
        SayOneLine("Corvane.vx: the single-copy guard is off (" + reason.toLocal8Bit() +
                   "); this copy starts anyway.");
    if (anotherCopyRuns) {
        // The running copy came forward in place of a second window; one that did not answer
        // soon (stopped, hung, or another program holding the name) was not waited for, but the
        // user is told why no window came. This copy builds no window of its own: reading the
        // translations could only bring up an error box.
        if (!UniqueInstance.holderRaised())
            std::fputs("Corvane.vx: a copy is already running and could not be brought forward.\n", stderr);
        return EXIT_SUCCESS;
    }

    CacheFusionFramePicture();
    i18n::StringGroup declarations = MakeWindowDeclarations();
    MessageBoxReporter errorBox;
    TMainForm MainForm(declarations, errorBox, &ReadLocaleSeparators);
    TAboutForm AboutForm(declarations, &OpenInDefaultBrowser, &MainForm);
    MainForm.setAboutForm(&AboutForm);
    QObject::connect(&UniqueInstance, &TUniqueInstance::raiseRequested, &MainForm,
                     [&MainForm] { BringForward(MainForm); });

    CentreOnDesktop(MainForm);
    MainForm.show();
    return application.exec();
}
