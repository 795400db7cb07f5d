#pragma once

#include <QLineEdit>

#include <functional>

// A line edit whose typed characters pass a key handler before they are inserted. The rule
// lives in the field itself, so it holds however a key reaches it: straight from the window,
// forwarded by an editable combo box, or committed by an input method. Tabs and direction marks
// (calc::IsDroppedMark) are dropped from any text the field gets, a paste included.
class NumericLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Returns false to discard the character; may replace it.
    using KeyHandler = std::function<bool(QObject* sender, char32_t& key)>;

    explicit NumericLineEdit(QWidget* parent = nullptr);

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }
    // The most characters a change may leave in the field; a paste or key that would leave more is
    // refused whole (the text stays as it was) and told by lengthRefused, never cut. Unlimited
    // unless set.
    void setLengthLimit(qsizetype limit) { m_lengthLimit = limit; }
    qsizetype lengthLimit() const { return m_lengthLimit; }

signals:
    // A change was refused: it would have left `length` characters, more than the limit.
    void lengthRefused(qsizetype length);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The typed text as the handler lets it through.
    QString filtered(const QString& typed);

    KeyHandler m_keyHandler;
    qsizetype m_lengthLimit = -1;
};
