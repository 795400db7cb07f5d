#include "app/widgets/numeric_line_edit.h"

#include "calculators/key_rule.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// Keys that edit or move rather than type a character: shortcuts (copy, paste, undo...),
// navigation and focus keys. They keep their usual meaning in the numeric fields.
bool IsCharacterTyped(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert: return false;
    default: return !event.text().isEmpty();
    }
}

// Takes the dropped marks out of whatever the field is given: a paste by keys, menu or middle
// button, a drop. Left in, a right-to-left override would show the number reversed, and the
// error box would quote a text the field does not show.
class MarkDropper final : public QValidator {
public:
    explicit MarkDropper(NumericLineEdit* field) : QValidator(field), m_field(field) {}

    State validate(QString& input, int& position) const override
    {
        dropMarks(input, position);
        if (m_field->lengthLimit() >= 0 && input.size() > m_field->lengthLimit()) {
            emit m_field->lengthRefused(input.size());
            return Invalid;
        }
        return Acceptable;
    }

private:
    static void dropMarks(QString& input, int& position)
    {
        // Every change of the text passes here: a long text without a mark is only scanned. The
        // marks are all in the basic plane, so no half of a surrogate pair is one.
        const auto hasMark = [](QChar unit) {
            return calc::IsDroppedMark(static_cast<char32_t>(unit.unicode()));
        };
        if (std::none_of(input.cbegin(), input.cend(), hasMark))
            return;
        QString kept;
        int keptBeforeCursor = 0;
        const QList<uint> characters = input.toUcs4();
        int utf16Index = 0;
        for (const uint character : characters) {
            const auto code = static_cast<char32_t>(character);
            const int width = QChar::requiresSurrogates(character) ? 2 : 1;
            if (!calc::IsDroppedMark(code)) {
                kept += QString::fromUcs4(&code, 1);
                if (utf16Index < position)
                    keptBeforeCursor += width;
            }
            utf16Index += width;
        }
        if (kept.size() != input.size()) {
            input = kept;
            position = keptBeforeCursor;
        }
    }

    NumericLineEdit* m_field;
};

} // namespace

NumericLineEdit::NumericLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new MarkDropper(this));
    // A paste past the default 32767 characters would be cut without a word and read as another
    // number: the whole text is taken, and read whole.
    setMaxLength(std::numeric_limits<int>::max());
}

QString NumericLineEdit::filtered(const QString& typed)
{
    QString accepted;
    for (char32_t character : typed.toUcs4()) {
        if (m_keyHandler(this, character))
            accepted += QString::fromUcs4(&character, 1);
    }
    return accepted;
}

void NumericLineEdit::keyPressEvent(QKeyEvent* event)
{
    // A paste too long for the field is refused before the line edit takes it in: it would first
    // record an undo step for each of its characters.
    if (m_lengthLimit >= 0 && event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const qsizetype length =
            text().size() - selectedText().size() + QApplication::clipboard()->text().size();
        if (length > m_lengthLimit) {
            emit lengthRefused(length);
            event->accept();
            return;
        }
    }
    if (!m_keyHandler || !IsCharacterTyped(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString accepted = filtered(event->text());
    if (accepted == event->text()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!accepted.isEmpty() && !isReadOnly())
        insert(accepted);
    event->accept();
}

void NumericLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (!m_keyHandler || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Composed text (dead keys, the keypad's decimal key on some layouts) is typed text too.
    QInputMethodEvent kept(event->preeditString(), event->attributes());
    kept.setCommitString(filtered(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QLineEdit::inputMethodEvent(&kept);
    event->setAccepted(kept.isAccepted());
}
