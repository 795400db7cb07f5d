#pragma once

#include <QString>

#include <functional>

class NumericLineEdit;
class QWidget;

// Tells whether a field's text reads as a number.
using FieldReader = std::function<bool(const QString& text)>;

// After an error box about a text that is not a number: every numeric field of `window` (on any
// tab or page) whose text `reads` refuses is framed at 3:1 or better against the window and the
// field, and its accessible description says so, until its text reads again.
void MarkUnreadableFields(QWidget& window, const FieldReader& reads);

// Marks one field as above, unless it is marked already; the mark goes once its text reads.
void MarkUnreadableField(NumericLineEdit& field, const FieldReader& reads);

// What a marked field's accessible description adds to its unit.
QString UnreadableFieldNotice();
