#include "app/widgets/readable_result.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>

namespace {

// The ink a text covers in `metrics`: its advance, plus a slanted last letter's overhang.
int InkWidth(const QFontMetrics& metrics, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const QRect ink = metrics.boundingRect(text);
    return std::max(metrics.horizontalAdvance(text), ink.x() + ink.width());
}

// The tooltip's text in lines that fit the width of the screen `label` is on: a long figure has no
// space to break at, and the toolkit would show it on one line running off the screen. Nothing
// is dropped: the lines joined again are the text.
QString WrappedForScreen(const QLabel& label, const QString& text)
{
    const QScreen* screen = label.screen();
    if (!screen || text.isEmpty())
        return text;
    // The tooltip's own margins and frame on either side, and a little to spare for rounding.
    const int frame = label.style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, &label);
    const int room = std::max(1, screen->availableGeometry().width() - 4 * (frame + 1) - 16);
    const QFont font = QToolTip::font();
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (QFontMetrics(font).horizontalAdvance(paragraph) <= room) {
            lines.append(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines.join(QLatin1Char('\n'));
}

class ResultElider final : public QObject {
public:
    explicit ResultElider(QLabel& label)
        : QObject(&label),
          m_label(label),
          m_whole(label.text()),
          m_name(label.accessibleName()),
          m_description(label.accessibleDescription())
    {
        setObjectName(QStringLiteral("corvaneResultElider"));
        label.installEventFilter(this);
        show();
    }

    static ResultElider& of(QLabel& label)
    {
        if (auto* elider = label.findChild<ResultElider*>(QStringLiteral("corvaneResultElider"),
                                                          Qt::FindDirectChildrenOnly))
            return *elider;
        return *new ResultElider(label);
    }

    void setWhole(const QString& text)
    {
        m_whole = text;
        show();
    }

    void setNote(const QString& note)
    {
        m_note = note;
        show();
    }

    const QString& whole() const { return m_whole; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_label) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::ContentsRectChange: show(); break;
            default: break;
            }
        }
        return false;
    }

private:
    // The width QLabel draws its text in: the contents less the margins and the indent.
    int textRoom() const
    {
        int indent = m_label.indent();
        if (indent < 0 && m_label.frameWidth() > 0)
            indent = QFontMetrics(m_label.font()).horizontalAdvance(QLatin1Char('x')) / 2;
        return m_label.contentsRect().width() - 2 * m_label.margin() - std::max(indent, 0);
    }

    // The whole text if it fits the label's contents, else the longest middle-shortened form
    // whose ink does.
    QString fitted() const
    {
        const QFontMetrics metrics(m_label.font());
        const int room = textRoom();
        if (InkWidth(metrics, m_whole) <= room)
            return m_whole;
        // A label that wraps shows every line whole as long as no word is wider than itself.
        if (m_label.wordWrap()) {
            const QStringList words = m_whole.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (std::all_of(words.begin(), words.end(),
                            [&](const QString& word) { return InkWidth(metrics, word) <= room; }))
                return m_whole;
        }
        for (int width = room; width > 0; --width) {
            const QString shortened = metrics.elidedText(m_whole, Qt::ElideMiddle, width);
            if (!shortened.isEmpty() && InkWidth(metrics, shortened) <= room)
                return shortened;
        }
        // Not even one letter fits: the sign alone, still telling that there is more.
        return QString(QChar(0x2026));
    }

    void show()
    {
        const QString shown = fitted();
        const bool cut = shown != m_whole;
        if (m_label.text() != shown)
            m_label.setText(shown);
        // A screen reader names a result by its text (or the name it was given); a shortened one
        // by the whole text instead.
        m_label.setAccessibleName(cut ? m_whole : m_name);
        QString tip = cut ? m_whole : QString();
        if (!m_note.isEmpty())
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) + m_note;
        m_label.setToolTip(WrappedForScreen(m_label, tip));
        // A description the label was given (what the figure is) stays, the note after it.
        QString description = m_description;
        if (!m_note.isEmpty())
            description += (description.isEmpty() ? QString() : QStringLiteral("\n")) + m_note;
        m_label.setAccessibleDescription(description);
    }

    QLabel& m_label;
    QString m_whole;
    QString m_name;
    QString m_description;
    QString m_note;
};

} // namespace

void KeepResultReadable(QLabel& label) { ResultElider::of(label); }

void ShowResultText(QLabel& label, const QString& text) { ResultElider::of(label).setWhole(text); }

void SetResultNote(QLabel& label, const QString& note) { ResultElider::of(label).setNote(note); }

QString WholeResultText(const QLabel& label)
{
    if (auto* elider =
            label.findChild<ResultElider*>(QStringLiteral("corvaneResultElider"), Qt::FindDirectChildrenOnly))
        return elider->whole();
    return label.text();
}

QSize ResultLabel::sizeHint() const
{
    const QSize shown = QLabel::sizeHint();
    if (wordWrap())
        return shown;
    // The room the whole text needs: what the shown text needs, plus what was left out of it.
    const QFontMetrics metrics(font());
    const int more = InkWidth(metrics, WholeResultText(*this)) - InkWidth(metrics, text());
    return {shown.width() + std::max(more, 0), shown.height()};
}

QSize ResultLabel::minimumSizeHint() const
{
    const QSize least = QLabel::minimumSizeHint();
    if (wordWrap())
        return least;
    // As narrow as its ellipsis: a page short of room shortens the result rather than overflow.
    const QFontMetrics metrics(font());
    return {std::min(least.width(),
                     least.width() - InkWidth(metrics, text()) + InkWidth(metrics, QString(QChar(0x2026)))),
            least.height()};
}
