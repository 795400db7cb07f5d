#pragma once

#include "calculators/separators.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TMainForm;
}
namespace i18n {
class StringGroup;
}
class ErrorReporter;
class QLabel;
class TAboutForm;

// The main window: four calculator tabs, the "Outils" tab of our own tools, About and Quit.
// Handlers read the controls, call the calculators and write the texts they return; they keep
// nothing between runs.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    using SeparatorSource = std::function<calc::Separators()>;

    // Builds the window from its layout, wires its events and runs FormCreate.
    TMainForm(i18n::StringGroup& declarations, ErrorReporter& reporter, SeparatorSource separatorSource,
              QWidget* parent = nullptr);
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
    // The speed frame of the scale tab: both results, or the one a field feeds.
    void SpeedChange(QObject* sender);
    void RealSpeedChange(QObject* sender);
    void TimeForDistanceChange(QObject* sender);
    void LedChainChange(QObject* sender);
    // The key rule for one character typed into a numeric field: false discards it; "," and "."
    // become the decimal separator.
    bool EditKeyPress(QObject* sender, char32_t& key);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The window's client size at the font its layout was drawn for.
    static constexpr QSize kDesignSize{393, 473};

    void wireEvents();
    // What the Designer layout cannot hold: window flags, fixed size and rectangles grown for the
    // current font, icons, pictures of the rules, copyable results.
    void completeLayout();
    // Fills the scale, rail-code, LED colour and regulator lists from their tables.
    void fillLists();
    // The resistor's dissipation and the rating to buy, as the label's tooltip; "" without one.
    static void showPowerAdvice(QLabel* resistorLabel, const std::string& advice);
    // The two sections of the regulator tab, each from its own field.
    void regulateVoltage(int regulator);
    void regulateCurrent(int regulator);
    // Runs a handler through the error guard; after a text that is not a number, marks its field.
    template <typename Handler>
    void guarded(Handler&& handler);
    bool readsAsNumber(const QString& text) const;
    // Every label that shows a result, on every tab.
    QList<QLabel*> resultLabels() const;
    // Writes a result so that it is never cut without a sign.
    static void showResult(QLabel& label, const QString& text);
    // Copyable results and their captions for the speed and LED chain frames.
    void completeSpeedAndChainFrames();
    // The "Outils" tab's list, with what its pages get from the window.
    void startToolsTab();
    // The LED chain frame from the supply field.
    void showLedChain();

    std::unique_ptr<Ui::TMainForm> ui;
    i18n::StringGroup& m_declarations;
    ErrorReporter& m_reporter;
    SeparatorSource m_separatorSource;
    calc::Separators m_separators;
    TAboutForm* m_aboutForm = nullptr;
    bool ReduceInput = false;
};
