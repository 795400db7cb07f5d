#include "app/main_form.h"

#include "app/about_form.h"
#include "app/disabled_field_copy.h"
#include "app/error_report.h"
#include "app/numeric_line_edit.h"
#include "app/pictures.h"
#include "calculators/key_rule.h"
#include "calculators/led.h"
#include "calculators/led_chain.h"
#include "calculators/numeric_entry.h"
#include "calculators/power.h"
#include "calculators/rail.h"
#include "calculators/regulator.h"
#include "calculators/scale.h"
#include "calculators/scale_speed.h"
#include "i18n/declarations.h"
#include "i18n/languages_folder.h"
#include "i18n/translation.h"
#include "ui_main_form.h"

#include <QCoreApplication>

#include <exception>

namespace {

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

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
}

void TMainForm::completeLayout()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(393, 473);
    setWindowIcon(LoadWindowIcon());
    ui->QuitButton->setIcon(LoadIcon(QStringLiteral("quit")));
    ui->AboutButton->setIcon(LoadIcon(QStringLiteral("about")));
    // The supply field types through the same numeric line edit as the other fields. It reads
    // what is typed: completing "1" to "10" would compute a value the user never entered.
    ui->LedVoltageComboBox->setLineEdit(new NumericLineEdit(ui->LedVoltageComboBox));
    ui->LedVoltageComboBox->setCompleter(nullptr);
    ui->LedVoltageComboBox->lineEdit()->setAccessibleName(ui->LedVoltageLabel->text());
    for (QWidget* rule : {static_cast<QWidget*>(ui->LedPanel), static_cast<QWidget*>(ui->RegulatorPanel)})
        rule->setBackgroundRole(QPalette::WindowText);

    // Results can be selected and copied; a mouse-only flag adds no stop to the tab order.
    for (QLabel* result : {ui->HighUnitLabel, ui->LedResistorUnitLabel, ui->LedCurrentUnitLabel,
                           ui->VoltageRegulResistorUnitLabel, ui->VoltageRegulUnitLabel2,
                           ui->CurrentRegulResistorUnitLabel, ui->CurrentRegulUnitLabel2})
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    new DisabledFieldCopy(ui->GroupBox);
    // The window opens ready for typing a length; the tab order still starts at Quit.
    ui->RealEdit->setFocus();
}

template <typename Handler>
void TMainForm::guarded(Handler&& handler)
{
    RunGuarded(m_reporter, std::forward<Handler>(handler));
}

void TMainForm::wireEvents()
{
    // Each connection runs its handler through the error guard.
    const auto on = [this](auto* control, auto signal, void (TMainForm::*handler)(QObject*)) {
        connect(control, signal, this, [this, control, handler] { guarded([&] { (this->*handler)(control); }); });
    };

    on(ui->QuitButton, &QPushButton::clicked, &TMainForm::QuitButtonClick);
    on(ui->AboutButton, &QPushButton::clicked, &TMainForm::AboutClick);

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
    for (NumericLineEdit* field : {ui->RealEdit, ui->ReduceEdit, supply, ui->VoltageRegulEdit, ui->CurrentRegulEdit})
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
}

void TMainForm::FormCreate(QObject* /*sender*/)
{
    const i18n::LocaleCodes codes = i18n::ReadLocaleCodes();
    // An unreadable translation file is reported; start-up then goes on with the texts it had.
    guarded([&] {
        i18n::TranslateStringGroup(m_declarations, i18n::TranslationPatternForThisProcess(),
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
        ui->LedColorComboBox->setItemText(item, Qs(m_declarations.current(i18n::Decl::irledstring + item)));
    // The regulator table is constant data, present from the start.
}

void TMainForm::QuitButtonClick(QObject* /*sender*/)
{
    QCoreApplication::quit();
}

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

std::string TMainForm::decimalText() const
{
    return calc::ToUtf8(m_separators.decimal);
}

void TMainForm::ScaleChange(QObject* /*sender*/)
{
    const int scale = ui->ScaleComboBox->currentIndex();
    // Writing the output field runs this handler again; the second run writes the same text,
    // which raises no change, and both runs end.
    if (!ReduceInput) {
        const std::string model = calc::ConvertScale(scale, false, Std(ui->RealEdit->text()), m_separators);
        ui->ReduceEdit->setText(Qs(model));
    } else {
        const std::string real = calc::ConvertScale(scale, true, Std(ui->ReduceEdit->text()), m_separators);
        ui->RealEdit->setText(Qs(real));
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
    ui->HighUnitLabel->setText(Qs(calc::RailHeightCaption(ui->CodeComboBox->currentIndex(), decimalText())));
}

void TMainForm::LedChange(QObject* /*sender*/)
{
    const Number supply = calc::ReadFieldNumber(Std(ui->LedVoltageComboBox->currentText()), m_separators);
    const calc::LedResult result = calc::ComputeLed(ui->LedColorComboBox->currentIndex(), supply,
                                                    ui->LedLPCheckBox->isChecked(),
                                                    ui->LedNormCheckBox->isChecked());
    const calc::LedCaptions captions = calc::FormatLed(result, decimalText());
    ui->LedResistorUnitLabel->setText(Qs(captions.resistor));
    ui->LedCurrentUnitLabel->setText(Qs(captions.current));
    showPowerAdvice(ui->LedResistorUnitLabel,
                    result.resistor ? std::optional(calc::LedResistorDissipation(result)) : std::nullopt);
    showLedChain(supply);
}

void TMainForm::RegulChange(QObject* sender)
{
    const int regulator = ui->RegulComboBox->currentIndex();
    const calc::TRegulator SelectedRegulator = calc::SelectRegulator(regulator);

    // The two sections stand apart: a bad text in one field leaves the other section computed.
    const std::exception_ptr voltageError = Attempt([&] { regulateVoltage(regulator, SelectedRegulator); });
    const std::exception_ptr currentError = Attempt([&] { regulateCurrent(SelectedRegulator); });

    // A field's error is told when its own section's controls change, or a shared one does; the
    // other field's keystrokes never bring it up.
    const bool voltageControl = sender == ui->VoltageRegulEdit || sender == ui->VoltageRegulNormCheckBox;
    const bool currentControl = sender == ui->CurrentRegulEdit || sender == ui->CurrentRegulNormCheckBox;
    if (voltageError && !currentControl)
        std::rethrow_exception(voltageError);
    if (currentError && !voltageControl)
        std::rethrow_exception(currentError);
}

void TMainForm::regulateVoltage(int regulator, const calc::TRegulator& SelectedRegulator)
{
    const Number voltage = calc::ReadFieldNumber(Std(ui->VoltageRegulEdit->text()), m_separators);
    const calc::RegulResult voltageResult = calc::ComputeVoltageRegulation(
        regulator, SelectedRegulator, voltage, ui->VoltageRegulNormCheckBox->isChecked());
    const calc::RegulCaptions voltageCaptions = calc::FormatVoltageRegulation(voltageResult, decimalText());
    ui->VoltageRegulResistorUnitLabel->setText(Qs(voltageCaptions.resistor));
    ui->VoltageRegulUnitLabel2->setText(Qs(voltageCaptions.obtained));
    showPowerAdvice(ui->VoltageRegulResistorUnitLabel,
                    voltageResult.resistor
                        ? std::optional(calc::VoltageRegulResistorDissipation(SelectedRegulator, voltageResult))
                        : std::nullopt);
}

void TMainForm::regulateCurrent(const calc::TRegulator& SelectedRegulator)
{
    const Number current = calc::ReadFieldNumber(Std(ui->CurrentRegulEdit->text()), m_separators);
    const calc::RegulResult currentResult =
        calc::ComputeCurrentRegulation(SelectedRegulator, current, ui->CurrentRegulNormCheckBox->isChecked());
    const calc::RegulCaptions currentCaptions = calc::FormatCurrentRegulation(currentResult, decimalText());
    ui->CurrentRegulResistorUnitLabel->setText(Qs(currentCaptions.resistor));
    ui->CurrentRegulUnitLabel2->setText(Qs(currentCaptions.obtained));
    showPowerAdvice(ui->CurrentRegulResistorUnitLabel,
                    currentResult.resistor ? std::optional(calc::CurrentRegulResistorDissipation(SelectedRegulator, currentResult))
                                           : std::nullopt);
}

void TMainForm::showPowerAdvice(QLabel* resistorLabel, std::optional<Number> dissipation)
{
    const QString advice = dissipation ? Qs(calc::PowerAdviceText(*dissipation, decimalText())) : QString();
    resistorLabel->setToolTip(advice);
    resistorLabel->setAccessibleDescription(advice);
}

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
    ui->RealSpeedResultLabel->setText(Qs(calc::RealSpeedText(
        ui->ScaleComboBox->currentIndex(), Std(ui->DistanceEdit->text()), Std(ui->TimeEdit->text()), m_separators)));
}

void TMainForm::TimeForDistanceChange(QObject* /*sender*/)
{
    ui->TimeForDistanceResultLabel->setText(Qs(calc::TimeForDistanceText(ui->ScaleComboBox->currentIndex(),
                                                                         Std(ui->DistanceEdit->text()),
                                                                         Std(ui->WantedSpeedEdit->text()), m_separators)));
}

void TMainForm::LedChainChange(QObject* /*sender*/)
{
    showLedChain(calc::ReadFieldNumber(Std(ui->LedVoltageComboBox->currentText()), m_separators));
}

void TMainForm::showLedChain(Number supply)
{
    const calc::LedChainTexts chain = calc::LedChain(
        ui->LedColorComboBox->currentIndex(), supply, ui->LedChainCountSpinBox->value(),
        ui->LedLPCheckBox->isChecked(), ui->LedNormCheckBox->isChecked(), decimalText());
    ui->LedChainResistorUnitLabel->setText(Qs(chain.resistor));
    ui->LedChainCurrentUnitLabel->setText(Qs(chain.current));
    ui->LedChainResistorUnitLabel->setToolTip(Qs(chain.powerAdvice));
    ui->LedChainResistorUnitLabel->setAccessibleDescription(Qs(chain.powerAdvice));
}
