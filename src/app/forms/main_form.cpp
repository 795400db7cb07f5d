#include "app/forms/main_form.h"

#include "app/forms/about_form.h"
#include "app/forms/error_report.h"
#include "app/forms/pictures.h"
#include "app/legibility/compact_tabs.h"
#include "app/legibility/focus_ring.h"
#include "app/legibility/font_scaling.h"
#include "app/legibility/list_type_ahead.h"
#include "app/legibility/readable_colours.h"
#include "app/legibility/screen_fit.h"
#include "app/legibility/tab_switch_keys.h"
#include "app/tools/tools_tab.h"
#include "app/widgets/disabled_field_copy.h"
#include "app/widgets/numeric_line_edit.h"
#include "app/widgets/readable_result.h"
#include "app/widgets/unreadable_field.h"
#include "calculators/key_rule.h"
#include "calculators/led_colours.h"
#include "calculators/led_lists.h"
#include "calculators/numeric_entry.h"
#include "calculators/rail_codes.h"
#include "calculators/regulators.h"
#include "calculators/scales.h"
#include "calculators/section_texts.h"
#include "i18n/declarations.h"
#include "i18n/translation.h"
#include "i18n/user_language.h"
#include "ui_main_form.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>

#include <exception>
#include <optional>

namespace {

QString Qs(const std::string& text) { return QString::fromStdString(text); }

std::string Std(const QString& text) { return text.toStdString(); }

// Runs one part of a handler and keeps what it throws, so that the next part still runs.
template <typename Part>
std::exception_ptr Attempt(Part&& part)
{
    try {
        part();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

} // namespace

TMainForm::TMainForm(i18n::StringGroup& declarations, ErrorReporter& reporter,
                     SeparatorSource separatorSource, QWidget* parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::TMainForm>()),
      m_declarations(declarations),
      m_reporter(reporter),
      m_separatorSource(std::move(separatorSource)),
      m_separators(m_separatorSource())
{
    ui->setupUi(this);
    completeLayout();
    completeSpeedAndChainFrames();
    wireEvents();
    FormCreate(this);
}

TMainForm::~TMainForm()
{
    // Closing the window while it is destroyed moves focus and may emit change signals; no
    // handler may run on a half-destroyed form.
    for (QObject* control : findChildren<QObject*>())
        control->disconnect(this);
    // The tools tab's pages reach the window through their context; they go before the window's
    // members do.
    delete ui->ToolsTabSheet;
}

void TMainForm::completeLayout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    UseCompactTabs(ui->PageControl->tabBar());
    MakeScrollable(*this);
    ShowFocusClearly(*this);
    setWindowIcon(LoadWindowIcon());
    ui->QuitButton->setIcon(LoadIcon(QStringLiteral("quit")));
    ui->AboutButton->setIcon(LoadIcon(QStringLiteral("about")));
    // The supply field types through the same numeric line edit as the other fields. It reads
    // what is typed: completing "1" to "10" would compute a value the user never entered.
    ui->LedVoltageComboBox->setLineEdit(new NumericLineEdit(ui->LedVoltageComboBox));
    ui->LedVoltageComboBox->setCompleter(nullptr);
    ui->LedVoltageComboBox->lineEdit()->setAccessibleName(ui->LedVoltageLabel->text());
    for (QComboBox* list : {ui->ScaleComboBox, ui->CodeComboBox, ui->LedColorComboBox, ui->RegulComboBox})
        TypeAheadPastLeadingBlanks(*list);
    fillLists();
    startToolsTab();
    for (QWidget* rule : {static_cast<QWidget*>(ui->LedPanel), static_cast<QWidget*>(ui->RegulatorPanel)})
        rule->setBackgroundRole(QPalette::WindowText);

    // Results can be selected and copied; a mouse-only flag adds no stop to the tab order.
    for (QLabel* result : {ui->HighUnitLabel, ui->LedResistorUnitLabel, ui->LedCurrentUnitLabel,
                           ui->VoltageRegulResistorUnitLabel, ui->VoltageRegulUnitLabel2,
                           ui->CurrentRegulResistorUnitLabel, ui->CurrentRegulUnitLabel2})
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // No result is cut without a sign, on any tab.
    for (QLabel* result : resultLabels())
        KeepResultReadable(*result);
    new DisabledFieldCopy(ui->GroupBox);
    // Whichever of the two fields shows the result is disabled; its text must still read.
    KeepReadableWhenDisabled(*ui->RealEdit);
    KeepReadableWhenDisabled(*ui->ReduceEdit);
    AddTabSwitchKeys(*ui->PageControl);
    ScaleToFont(*this, kDesignSize);
    // The window opens ready for typing a length; the tab order still starts at Quit.
    ui->RealEdit->setFocus();
}

void TMainForm::fillLists()
{
    // Each list is its table, opening on its default item; FormCreate translates the colours.
    for (const calc::Scale& scale : calc::kScales)
        ui->ScaleComboBox->addItem(Qs(std::string(scale.caption)));
    ui->ScaleComboBox->setCurrentIndex(calc::kDefaultScale);
    for (const calc::RailCode& code : calc::kRailCodes)
        ui->CodeComboBox->addItem(Qs(std::string(code.caption)));
    ui->CodeComboBox->setCurrentIndex(calc::kDefaultRailCode);
    for (const calc::LedColour& colour : calc::kLedColours)
        ui->LedColorComboBox->addItem(Qs(std::string(colour.caption)));
    ui->LedColorComboBox->setCurrentIndex(calc::LedColourIndex("redledstring"));
    for (const calc::LedSupply& supply : calc::kLedSupplies)
        ui->LedVoltageComboBox->addItem(Qs(std::string(supply.caption)));
    ui->LedVoltageComboBox->setCurrentIndex(calc::kDefaultLedSupply);
    ui->LedChainCountSpinBox->setRange(calc::kLedChainCounts.least, calc::kLedChainCounts.most);
    ui->LedChainCountSpinBox->setValue(calc::kLedChainCounts.least);
    for (const calc::RegulatorRow& regulator : calc::kRegulatorRows)
        ui->RegulComboBox->addItem(Qs(std::string(regulator.caption)));
    ui->RegulComboBox->setCurrentIndex(calc::kLm317);
}

template <typename Handler>
void TMainForm::guarded(Handler&& handler)
{
    bool unreadable = false;
    RunGuarded(m_reporter, [&] {
        try {
            handler();
        } catch (const calc::ConversionError&) {
            unreadable = true;
            throw;
        }
    });
    // After the error box, the user finds the field whose text is not a number marked.
    if (unreadable)
        MarkUnreadableFields(*this, [this](const QString& text) { return readsAsNumber(text); });
}

bool TMainForm::readsAsNumber(const QString& text) const
{
    try {
        calc::ReadFieldNumber(Std(text), m_separators);
        return true;
    } catch (const calc::ConversionError&) {
        return false;
    }
}

QList<QLabel*> TMainForm::resultLabels() const
{
    return {ui->HighUnitLabel,
            ui->LedResistorUnitLabel,
            ui->LedCurrentUnitLabel,
            ui->LedChainResistorUnitLabel,
            ui->LedChainCurrentUnitLabel,
            ui->VoltageRegulResistorUnitLabel,
            ui->VoltageRegulUnitLabel2,
            ui->CurrentRegulResistorUnitLabel,
            ui->CurrentRegulUnitLabel2,
            ui->RealSpeedResultLabel,
            ui->TimeForDistanceResultLabel};
}

void TMainForm::wireEvents()
{
    // Each connection runs its handler through the error guard.
    const auto on = [this](auto* control, auto signal, void (TMainForm::*handler)(QObject*)) {
        connect(control, signal, this,
                [this, control, handler] { guarded([&] { (this->*handler)(control); }); });
    };

    on(ui->QuitButton, &QPushButton::clicked, &TMainForm::QuitButtonClick);
    on(ui->AboutButton, &QPushButton::clicked, &TMainForm::AboutClick);
    // The platform's Quit keys (Ctrl+Q on the desktops that have one, and everywhere) press Quit.
    auto* quitKeys = new QShortcut(this);
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Q)))
        keys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    quitKeys->setKeys(keys);
    connect(quitKeys, &QShortcut::activated, ui->QuitButton, &QPushButton::click);

    on(ui->RealEdit, &QLineEdit::textChanged, &TMainForm::ScaleChange);
    on(ui->ReduceEdit, &QLineEdit::textChanged, &TMainForm::ScaleChange);
    on(ui->ScaleComboBox, &QComboBox::activated, &TMainForm::ScaleChange);
    on(ui->LedColorComboBox, &QComboBox::activated, &TMainForm::ScaleChange);
    on(ui->LedVoltageComboBox, &QComboBox::activated, &TMainForm::ScaleChange);
    on(ui->RegulComboBox, &QComboBox::activated, &TMainForm::ScaleChange);

    // A radio button acts when it becomes checked, so the direction always ends as the checked
    // button says, whatever order the group reports its two changes in.
    connect(ui->RealRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded([this] { RealRadioButtonChange(ui->RealRadioButton); });
    });
    connect(ui->ReduceRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            guarded([this] { ReduceRadioButtonChange(ui->ReduceRadioButton); });
    });

    on(ui->CodeComboBox, &QComboBox::currentIndexChanged, &TMainForm::CodeChange);
    on(ui->CodeComboBox, &QComboBox::activated, &TMainForm::CodeChange);

    on(ui->LedColorComboBox, &QComboBox::currentIndexChanged, &TMainForm::LedChange);
    on(ui->LedVoltageComboBox, &QComboBox::editTextChanged, &TMainForm::LedChange);
    on(ui->LedLPCheckBox, &QCheckBox::toggled, &TMainForm::LedChange);
    on(ui->LedNormCheckBox, &QCheckBox::toggled, &TMainForm::LedChange);

    on(ui->RegulComboBox, &QComboBox::currentIndexChanged, &TMainForm::RegulChange);
    on(ui->VoltageRegulEdit, &QLineEdit::textChanged, &TMainForm::RegulChange);
    on(ui->CurrentRegulEdit, &QLineEdit::textChanged, &TMainForm::RegulChange);
    on(ui->VoltageRegulNormCheckBox, &QCheckBox::toggled, &TMainForm::RegulChange);
    on(ui->CurrentRegulNormCheckBox, &QCheckBox::toggled, &TMainForm::RegulChange);

    const auto keyPress = [this](QObject* sender, char32_t& key) { return EditKeyPress(sender, key); };
    auto* supply = qobject_cast<NumericLineEdit*>(ui->LedVoltageComboBox->lineEdit());
    for (NumericLineEdit* field :
         {ui->RealEdit, ui->ReduceEdit, supply, ui->VoltageRegulEdit, ui->CurrentRegulEdit})
        field->setKeyHandler(keyPress);

    // Each speed result runs on its own inputs, so a bad text in one field is reported while
    // that field is edited, not on every keystroke in the other.
    on(ui->ScaleComboBox, &QComboBox::currentIndexChanged, &TMainForm::SpeedChange);
    on(ui->DistanceEdit, &QLineEdit::textChanged, &TMainForm::SpeedChange);
    on(ui->TimeEdit, &QLineEdit::textChanged, &TMainForm::RealSpeedChange);
    on(ui->WantedSpeedEdit, &QLineEdit::textChanged, &TMainForm::TimeForDistanceChange);
    on(ui->LedChainCountSpinBox, &QSpinBox::valueChanged, &TMainForm::LedChainChange);
    for (NumericLineEdit* field : {ui->DistanceEdit, ui->TimeEdit, ui->WantedSpeedEdit})
        field->setKeyHandler(keyPress);

    // The one link between tabs: the pages of the "Outils" tab follow the scale chosen on the
    // "Échelle" tab (the helix judges its free height by that scale's clearance); a page built
    // later is given the scale in force when it is built.
    connect(ui->ScaleComboBox, &QComboBox::currentIndexChanged, ui->ToolsTabSheet,
            [this](int scale) { guarded([&] { ui->ToolsTabSheet->setScale(scale); }); });
}

void TMainForm::FormCreate(QObject* /*sender*/)
{
    const i18n::LocaleCodes codes = i18n::ReadLocaleCodes();
    // An unreadable translation file is reported; start-up then goes on with the texts it had.
    guarded([&] {
        i18n::TranslateStringGroup(m_declarations, i18n::TranslationPatternsForThisProcess(),
                                   codes.languageCountry, codes.language);
    });
    Translate();

    ui->RealEdit->setEnabled(true);
    ui->ReduceEdit->setEnabled(false);
    ReduceInput = false;

    guarded([this] { ScaleChange(this); });
    guarded([this] { CodeChange(this); });
    guarded([this] { LedChange(this); });
    guarded([this] { RegulChange(this); });
    guarded([this] { SpeedChange(this); });

    for (int item = 0; item < ui->LedColorComboBox->count(); ++item)
        ui->LedColorComboBox->setItemText(item, Qs(m_declarations.current(i18n::Decl::ledstrings + item)));
    // The regulator table is constant data, present from the start.
}

void TMainForm::QuitButtonClick(QObject* /*sender*/) { QCoreApplication::quit(); }

void TMainForm::AboutClick(QObject* /*sender*/)
{
    if (m_aboutForm)
        m_aboutForm->exec();
}

void TMainForm::Translate()
{
    using namespace i18n;
    setWindowTitle(Qs(m_declarations.current(Decl::mainformtitle)));
    ui->ScaleLabel->setText(Qs(m_declarations.current(Decl::scalestring)));
    ui->GroupBox->setTitle(Qs(m_declarations.current(Decl::resultstring)));
    ui->RealRadioButton->setText(Qs(m_declarations.current(Decl::realstring)));
    ui->RealUnitLabel->setText(Qs(m_declarations.current(Decl::realunitstring)));
    ui->ReduceRadioButton->setText(Qs(m_declarations.current(Decl::reducestring)));
    ui->ReduceUnitLabel->setText(Qs(m_declarations.current(Decl::reduceunitstring)));
    ui->AboutButton->setText(Qs(m_declarations.current(Decl::aboutstring)));
    ui->QuitButton->setText(Qs(m_declarations.current(Decl::quitstring)));

    // A screen reader names each scale field after the radio button beside it, and every
    // numeric field says its unit.
    ui->RealEdit->setAccessibleName(ui->RealRadioButton->text());
    ui->ReduceEdit->setAccessibleName(ui->ReduceRadioButton->text());
    ui->RealEdit->setAccessibleDescription(ui->RealUnitLabel->text());
    ui->ReduceEdit->setAccessibleDescription(ui->ReduceUnitLabel->text());
    ui->LedVoltageComboBox->setAccessibleDescription(ui->LedVoltageUnitLabel->text());
    ui->VoltageRegulEdit->setAccessibleDescription(ui->VoltageRegulUnitLabel->text());
    ui->CurrentRegulEdit->setAccessibleDescription(ui->CurrentRegulUnitLabel->text());
}

void TMainForm::ScaleChange(QObject* /*sender*/)
{
    const int scale = ui->ScaleComboBox->currentIndex();
    // Writing the output field runs this handler again; the second run writes the same text,
    // which raises no change, and both runs end.
    if (!ReduceInput) {
        const calc::ScaleTexts model =
            calc::ComputeScaleTexts(scale, false, Std(ui->RealEdit->text()), m_separators);
        ui->ReduceEdit->setText(Qs(model.converted));
    } else {
        const calc::ScaleTexts real =
            calc::ComputeScaleTexts(scale, true, Std(ui->ReduceEdit->text()), m_separators);
        ui->RealEdit->setText(Qs(real.converted));
    }
}

void TMainForm::RealRadioButtonChange(QObject* /*sender*/)
{
    ui->RealEdit->setEnabled(true);
    ui->ReduceEdit->setEnabled(false);
    ReduceInput = false;
}

void TMainForm::ReduceRadioButtonChange(QObject* /*sender*/)
{
    ui->RealEdit->setEnabled(false);
    ui->ReduceEdit->setEnabled(true);
    ReduceInput = true;
}

void TMainForm::CodeChange(QObject* /*sender*/)
{
    showResult(*ui->HighUnitLabel,
               Qs(calc::ComputeRailTexts(ui->CodeComboBox->currentIndex(), m_separators).height));
}

void TMainForm::LedChange(QObject* /*sender*/)
{
    const calc::ResistorTexts led = calc::ComputeLedTexts(
        ui->LedColorComboBox->currentIndex(), Std(ui->LedVoltageComboBox->currentText()),
        ui->LedLPCheckBox->isChecked(), ui->LedNormCheckBox->isChecked(), m_separators);
    showResult(*ui->LedResistorUnitLabel, Qs(led.resistor));
    showResult(*ui->LedCurrentUnitLabel, Qs(led.obtained));
    showPowerAdvice(ui->LedResistorUnitLabel, led.powerAdvice);
    showLedChain();
}

void TMainForm::RegulChange(QObject* sender)
{
    const int regulator = ui->RegulComboBox->currentIndex();

    // The two sections stand apart: a bad text in one field leaves the other section computed.
    const std::exception_ptr voltageError = Attempt([&] { regulateVoltage(regulator); });
    const std::exception_ptr currentError = Attempt([&] { regulateCurrent(regulator); });

    // A field's error is told when its own section's controls change, or a shared one does; the
    // other field's keystrokes never bring it up.
    const bool voltageControl = sender == ui->VoltageRegulEdit || sender == ui->VoltageRegulNormCheckBox;
    const bool currentControl = sender == ui->CurrentRegulEdit || sender == ui->CurrentRegulNormCheckBox;
    if (voltageError && !currentControl)
        std::rethrow_exception(voltageError);
    if (currentError && !voltageControl)
        std::rethrow_exception(currentError);
}

void TMainForm::regulateVoltage(int regulator)
{
    const calc::ResistorTexts voltage =
        calc::ComputeVoltageRegulTexts(regulator, Std(ui->VoltageRegulEdit->text()),
                                       ui->VoltageRegulNormCheckBox->isChecked(), m_separators);
    showResult(*ui->VoltageRegulResistorUnitLabel, Qs(voltage.resistor));
    showResult(*ui->VoltageRegulUnitLabel2, Qs(voltage.obtained));
    showPowerAdvice(ui->VoltageRegulResistorUnitLabel, voltage.powerAdvice);
}

void TMainForm::regulateCurrent(int regulator)
{
    const calc::ResistorTexts current =
        calc::ComputeCurrentRegulTexts(regulator, Std(ui->CurrentRegulEdit->text()),
                                       ui->CurrentRegulNormCheckBox->isChecked(), m_separators);
    showResult(*ui->CurrentRegulResistorUnitLabel, Qs(current.resistor));
    showResult(*ui->CurrentRegulUnitLabel2, Qs(current.obtained));
    showPowerAdvice(ui->CurrentRegulResistorUnitLabel, current.powerAdvice);
}

void TMainForm::showPowerAdvice(QLabel* resistorLabel, const std::string& advice)
{
    SetResultNote(*resistorLabel, Qs(advice));
}

void TMainForm::showResult(QLabel& label, const QString& text) { ShowResultText(label, text); }

bool TMainForm::EditKeyPress(QObject* /*sender*/, char32_t& key)
{
    const std::optional<char32_t> kept = calc::ApplyKeyRule(key, m_separators);
    if (!kept)
        return false;
    key = *kept;
    return true;
}

void TMainForm::changeEvent(QEvent* event)
{
    // The regional settings changed: typing, reading and display follow the new separators.
    if (event->type() == QEvent::LocaleChange)
        m_separators = m_separatorSource();
    // A new default font (the desktop's, or the application's) resizes the window to fit it.
    if (event->type() == QEvent::FontChange)
        ScaleToFont(*this, kDesignSize);
    QWidget::changeEvent(event);
}

void TMainForm::completeSpeedAndChainFrames()
{
    for (QLabel* result : {ui->RealSpeedResultLabel, ui->TimeForDistanceResultLabel,
                           ui->LedChainResistorUnitLabel, ui->LedChainCurrentUnitLabel})
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Each field says its unit to a screen reader, as the fields above do.
    ui->DistanceEdit->setAccessibleDescription(ui->DistanceUnitLabel->text());
    ui->TimeEdit->setAccessibleDescription(ui->TimeUnitLabel->text());
    ui->WantedSpeedEdit->setAccessibleDescription(ui->WantedSpeedUnitLabel->text());
}

void TMainForm::SpeedChange(QObject* sender)
{
    // Both results follow a new scale or distance, even while one of them cannot be read; the
    // first bad text is told once.
    const std::exception_ptr realSpeedError = Attempt([&] { RealSpeedChange(sender); });
    const std::exception_ptr timeError = Attempt([&] { TimeForDistanceChange(sender); });
    if (realSpeedError)
        std::rethrow_exception(realSpeedError);
    if (timeError)
        std::rethrow_exception(timeError);
}

void TMainForm::RealSpeedChange(QObject* /*sender*/)
{
    showResult(
        *ui->RealSpeedResultLabel,
        Qs(calc::ComputeRealSpeedTexts(ui->ScaleComboBox->currentIndex(), Std(ui->DistanceEdit->text()),
                                       Std(ui->TimeEdit->text()), m_separators)
               .result));
}

void TMainForm::TimeForDistanceChange(QObject* /*sender*/)
{
    showResult(
        *ui->TimeForDistanceResultLabel,
        Qs(calc::ComputeTimeForDistanceTexts(ui->ScaleComboBox->currentIndex(), Std(ui->DistanceEdit->text()),
                                             Std(ui->WantedSpeedEdit->text()), m_separators)
               .result));
}

void TMainForm::LedChainChange(QObject* /*sender*/) { showLedChain(); }

void TMainForm::showLedChain()
{
    const calc::ResistorTexts chain = calc::ComputeLedChainTexts(
        ui->LedColorComboBox->currentIndex(), Std(ui->LedVoltageComboBox->currentText()),
        ui->LedChainCountSpinBox->value(), ui->LedLPCheckBox->isChecked(), ui->LedNormCheckBox->isChecked(),
        m_separators);
    showResult(*ui->LedChainResistorUnitLabel, Qs(chain.resistor));
    showResult(*ui->LedChainCurrentUnitLabel, Qs(chain.obtained));
    showPowerAdvice(ui->LedChainResistorUnitLabel, chain.powerAdvice);
}

void TMainForm::startToolsTab()
{
    ui->ToolsTabSheet->start(
        MakeToolContext(
            [this](QObject* /*sender*/, const std::function<void()>& handler) { guarded(handler); },
            [this] { return m_separators; }),
        ui->ScaleComboBox->currentIndex());
}
