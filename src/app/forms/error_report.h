#pragma once

#include "calculators/errors.h"

#include <QString>

#include <exception>

// Where an error that escapes an event handler goes. The program uses the error box; tests
// substitute a recorder.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void report(const QString& message) = 0;
};

// The error box text: the message with its full stop, an empty line, then the two choices. Every
// character of the message stays; control characters show as their visible symbols (U+2400 to
// U+241F, U+2421 for DEL), since a field's text may hold anything pasted.
QString ErrorBoxText(const QString& message);

// The application's error box: error icon, title "Corvane.vx", OK goes on, Cancel ends the
// program at once.
class MessageBoxReporter final : public ErrorReporter {
public:
    void report(const QString& message) override;
};

// Runs one handler and hands anything it throws to the reporter: no exception may cross Qt's
// signal machinery.
template <typename Handler>
void RunGuarded(ErrorReporter& reporter, Handler&& handler)
{
    try {
        handler();
    } catch (const calc::ConversionError& error) {
        // The whole message, NULs included.
        const std::string& message = error.message();
        reporter.report(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    } catch (const std::exception& error) {
        reporter.report(QString::fromUtf8(error.what()));
    } catch (...) {
        reporter.report(QStringLiteral("Unknown error"));
    }
}
