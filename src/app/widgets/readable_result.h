#pragma once

#include <QLabel>

class QString;

// A result label never cuts its text silently: a text wider than the label is shown shortened in
// its middle, so that its start and its unit stay, with an ellipsis where text is left out; the
// whole text is then the label's tooltip (before any note) and its accessible name. The label is
// shortened again whenever its size, font or style changes.

// Makes `label` a readable result, taking its present text as the whole text. Calling it again
// changes nothing.
void KeepResultReadable(QLabel& label);

// Writes a result: `text` whole, or shortened as above. Makes the label a readable result first.
void ShowResultText(QLabel& label, const QString& text);

// A note about the result (the power a resistor dissipates, say): the tooltip and the accessible
// description, after the whole text when the label is shortened.
void SetResultNote(QLabel& label, const QString& note);

// The whole text a readable result label stands for; the label's own text for any other label.
QString WholeResultText(const QLabel& label);

// A result label placed by a layout (the pages of the tools tab): the layout sizes it for its whole
// text, so that a result is shortened only where the page has no room left for it.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
