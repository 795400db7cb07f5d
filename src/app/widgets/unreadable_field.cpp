#include "app/widgets/unreadable_field.h"

#include "app/legibility/control_outline.h"
#include "app/legibility/readable_colours.h"
#include "app/widgets/numeric_line_edit.h"

#include <QComboBox>
#include <QEvent>

namespace {

constexpr char kMarkName[] = "corvaneUnreadableMark";

// A red frame, lightened or darkened as far as the palette needs.
QColor MarkColour(const QPalette& palette) { return StandsOutIn(QColor(0xc0, 0x10, 0x10), palette); }

// The mark of one field: lives while the field's text does not read, then takes itself away.
class UnreadableMark final : public QObject {
public:
    UnreadableMark(NumericLineEdit& field, FieldReader reads)
        : QObject(&field), m_field(field), m_reads(std::move(reads)), m_outline(new ControlOutline(this))
    {
        setObjectName(QString::fromLatin1(kMarkName));
        // A field inside a list with typing is framed with its list.
        m_framed = qobject_cast<QComboBox*>(field.parentWidget()) ? field.parentWidget() : &field;
        m_outline->setColour(MarkColour(m_framed->palette()));
        m_outline->follow(m_framed);
        m_description = m_framed->accessibleDescription();
        m_framed->setAccessibleDescription(
            (m_description.isEmpty() ? QString() : m_description + QStringLiteral(" ; ")) +
            UnreadableFieldNotice());
        connect(&field, &QLineEdit::textChanged, this, &UnreadableMark::recheck);
        m_framed->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_framed && event->type() == QEvent::PaletteChange)
            m_outline->setColour(MarkColour(m_framed->palette()));
        return false;
    }

private:
    void recheck()
    {
        if (!m_reads(m_field.text()))
            return;
        m_framed->setAccessibleDescription(m_description);
        m_outline->follow(nullptr);
        // The mark itself goes once the change that ends it is over.
        setObjectName(QString());
        deleteLater();
    }

    NumericLineEdit& m_field;
    FieldReader m_reads;
    ControlOutline* m_outline;
    QWidget* m_framed = nullptr;
    QString m_description;
};

} // namespace

QString UnreadableFieldNotice() { return QStringLiteral("le texte n\u2019est pas un nombre"); }

void MarkUnreadableFields(QWidget& window, const FieldReader& reads)
{
    for (NumericLineEdit* field : window.findChildren<NumericLineEdit*>()) {
        if (!reads(field->text()))
            MarkUnreadableField(*field, reads);
    }
}

void MarkUnreadableField(NumericLineEdit& field, const FieldReader& reads)
{
    if (!field.findChild<QObject*>(QString::fromLatin1(kMarkName)))
        new UnreadableMark(field, reads);
}
