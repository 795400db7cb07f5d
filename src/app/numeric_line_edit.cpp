#include "app/numeric_line_edit.h"

#include <QKeyEvent>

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

} // namespace

NumericLineEdit::NumericLineEdit(QWidget* parent) : QLineEdit(parent)
{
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
