#pragma once

#include "calculators/separators.h"
#include "engnum/number.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TMainForm;
}
namespace i18n {
class StringGroup;
}
class ErrorReporter;
class QKeyEvent;
class QLabel;
class TAboutForm;

// The main window: four calculator tabs, About and Quit. Handlers read the controls, call the
// calculators and write the texts they return; they keep nothing between runs.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    using SeparatorSource = std::function<calc::Separators()>;

    // Builds the window from its layout, wires its events and runs FormCreate.
    TMainForm(i18n::StringGroup& declarations, ErrorReporter& reporter,
              SeparatorSource separatorSource, QWidget* parent = nullptr);
    ~TMainForm() override;

    void setAboutForm(TAboutForm* aboutForm) { m_aboutForm = aboutForm; }
    const calc::Separators& separators() const { return m_separators; }

    void FormCreate(QObject* sender);
    void QuitButtonClick(QObject* sender);
    void AboutClick(QObject* sender);
    void Translate();
    void ScaleChange(QObject* sender);
    void RealRadioButtonChange(QObject* sender);
    void ReduceRadioButtonChange(QObject* sender);
    void CodeChange(QObject* sender);
    void LedChange(QObject* sender);
    void RegulChange(QObject* sender);
    // Returns true when the keystroke is consumed (discarded, or replaced by the separator).
    bool EditKeyPress(QObject* sender, QKeyEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void wireEvents();
    // What the Designer layout cannot hold: window flags and fixed size, icons, pictures of the rules,
    // copyable results.
    void completeLayout();
    std::string decimalText() const;
    // The resistor's dissipation and the rating to buy, as the label's tooltip; none without one.
    void showPowerAdvice(QLabel* resistorLabel, std::optional<Number> dissipation);
    template <typename Handler>
    void guarded(Handler&& handler);

    std::unique_ptr<Ui::TMainForm> ui;
    i18n::StringGroup& m_declarations;
    ErrorReporter& m_reporter;
    SeparatorSource m_separatorSource;
    calc::Separators m_separators;
    TAboutForm* m_aboutForm = nullptr;
    QList<QObject*> m_numericFields;
    bool ReduceInput = false;
};
