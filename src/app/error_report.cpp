/*
 * Shows an error in a modal box, with the text ErrorBoxText builds, and lets the user go on or end
 * the process.
 */
#include "app/error_report.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

QString ErrorBoxText(const QString& message)
{
    QString text = message;
    // "Bad value" and "Bad value." give the same text.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text + QStringLiteral("\n\nPress OK to ignore and risk data corruption.\n"
                                 "Press Cancel to kill the program.");
}

void MessageBoxReporter::report(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), ErrorBoxText(message),
                    QMessageBox::Ok | QMessageBox::Cancel, QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    // Escape counts as Cancel in a QMessageBox, so it ends the process too.
    if (box.exec() == QMessageBox::Cancel) {
        // Ends the process here and now: no later handler runs, no further box appears.
        std::exit(EXIT_FAILURE);
    }
}
