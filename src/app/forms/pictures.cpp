#include "app/forms/pictures.h"

#include <QImageReader>
#include <QPixmap>

namespace {

// The format is named and detection is off, so Qt takes its built-in PNG reader at once instead
// of loading every image plugin to ask whether it reads the file.
QPixmap ReadPng(const QString& fileName, qreal pixelRatio)
{
    QImageReader reader(QStringLiteral(":/icons/") + fileName, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        qWarning("Cannot read the picture %s: %s", qPrintable(fileName), qPrintable(reader.errorString()));
    image.setDevicePixelRatio(pixelRatio);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QIcon LoadIcon(const QString& name)
{
    QIcon icon;
    icon.addPixmap(ReadPng(name + QStringLiteral(".png"), 1));
    icon.addPixmap(ReadPng(name + QStringLiteral("@2x.png"), 2));
    return icon;
}

QIcon LoadWindowIcon()
{
    // Each size as a picture of its own: the window manager asks for them at a pixel ratio of 1,
    // and would get the 128-pixel logo as a 64-pixel one if it kept its ratio of 2.
    QIcon icon;
    for (const char* fileName :
         {"corvane-vx-16.png", "corvane-vx-32.png", "corvane-vx.png", "corvane-vx@2x.png"})
        icon.addPixmap(ReadPng(QLatin1String(fileName), 1));
    return icon;
}
