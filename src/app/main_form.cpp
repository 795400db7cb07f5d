#include "app/main_form.h"

#include "app/about_form.h"
#include "app/disabled_field_copy.h"
#include "app/error_report.h"
#include "app/pictures.h"
#include "calculators/key_rule.h"
#include "calculators/led.h"
#include "calculators/numeric_entry.h"
#include "calculators/power.h"
#include "calculators/rail.h"
#include "calculators/regulator.h"
#include "calculators/scale.h"
#include "i18n/declarations.h"
#include "i18n/translation.h"
#include "ui_main_form.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

QString Qs(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string Std(const QString& text)
{
    return text.toStdString();
}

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
    case Qt::Key_Insert:
        return false;
    default:
        return !event.text().isEmpty();
    }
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
    wireEvents();
    FormCreate(this);
}

TMainForm::~TMainForm()
{
    // Closing the window while it is destroyed moves focus and may emit change signals; no
    // handler may run on a half-destroyed form.
    for (QObject* field : std::as_const(m_numericFields))
        field->removeEventFilter(this);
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
    // The supply field reads what is typed: completing "1" to "10" would compute a value the
    // user never entered.
    ui->LedVoltageComboBox->setCompleter(nullptr);
    for (QWidget* rule : {static_cast<QWidget*>(ui->LedPanel), static_cast<QWidget*>(ui->RegulatorPanel)})
        rule->setBackgroundRole(QPalette::WindowText);

    // Results can be selected and copied; a mouse-only flag adds no stop to the tab order.
    for (QLabel* result : {ui->HighUnitLabel, ui->LedResistorUnitLabel, ui->LedCurrentUnitLabel,
                           ui->VoltageRegulResistorUnitLabel, ui->VoltageRegulUnitLabel2,
                           ui->CurrentRegulResistorUnitLabel, ui->CurrentRegulUnitLabel2})
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    new DisabledFieldCopy(ui->GroupBox);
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

    m_numericFields = {ui->RealEdit, ui->ReduceEdit, ui->LedVoltageComboBox->lineEdit(),
                       ui->VoltageRegulEdit, ui->CurrentRegulEdit};
    for (QObject* field : m_numericFields)
        field->installEventFilter(this);
}

void TMainForm::FormCreate(QObject* /*sender*/)
{
    const i18n::LocaleCodes codes = i18n::ReadLocaleCodes();
    // An unreadable translation file is reported; start-up then goes on with the texts it had.
    guarded([&] {
        i18n::TranslateStringGroup(m_declarations, i18n::kTranslationPattern, codes.languageCountry,
                                   codes.language);
    });
    Translate();

    ui->RealEdit->setEnabled(true);
    ui->ReduceEdit->setEnabled(false);
    ReduceInput = false;

    guarded([this] { ScaleChange(this); });
    guarded([this] { CodeChange(this); });
    guarded([this] { LedChange(this); });
    guarded([this] { RegulChange(this); });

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
}

void TMainForm::RegulChange(QObject* /*sender*/)
{
    const int regulator = ui->RegulComboBox->currentIndex();
    const calc::TRegulator SelectedRegulator = calc::SelectRegulator(regulator);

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

    // A bad current text stops here, with the voltage section already up to date.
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

bool TMainForm::EditKeyPress(QObject* sender, QKeyEvent* event)
{
    if (!IsCharacterTyped(*event))
        return false;
    const QString typed = event->text();
    QString accepted;
    for (const char32_t character : typed.toUcs4()) {
        if (const auto kept = calc::ApplyKeyRule(character, m_separators))
            accepted += QString::fromUcs4(&*kept, 1);
    }
    if (accepted == typed)
        return false;
    if (!accepted.isEmpty()) {
        if (auto* edit = qobject_cast<QLineEdit*>(sender))
            edit->insert(accepted);
    }
    return true;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_numericFields.contains(watched))
        return EditKeyPress(watched, static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

void TMainForm::changeEvent(QEvent* event)
{
    // The regional settings changed: typing, reading and display follow the new separators.
    if (event->type() == QEvent::LocaleChange)
        m_separators = m_separatorSource();
    QWidget::changeEvent(event);
}
