/*
 * Shows an error in a modal box after making its control characters visible, then goes on or ends
 * the process as the user chooses.
 */
#include "app/forms/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

namespace {

// Replaces one character by one, so the length stays the same: a line feed, 0x0A, becomes U+240A
// and NUL becomes U+2400.
QString WithVisibleControls(const QString& message)
{
    QString text;
    text.reserve(message.size());
    for (const QChar c : message) {
        if (c.unicode() < 0x20)
            text += QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            text += QChar(0x2421);
        else
            text += c;
    }
    return text;
}

} // namespace

QString ErrorBoxText(const QString& message)
{
    // Only the message is converted; doing it after the choices are added would turn their line
    // breaks into symbols.
    QString text = WithVisibleControls(message);
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Cancel to kill the program.");
}

void MessageBoxReporter::report(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    // A pasted "<b>" is text to show, not markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape counts as Cancel here, so it ends the process too.
    if (box.exec() == QMessageBox::Cancel) {
        // Ends the process here and now: no later handler runs, no further box appears.
        std::exit(EXIT_FAILURE);
    }
}
