#include "app/tools/stay_alive_page.h"

#include "app/tools/tool_page.h"
#include "app/widgets/readable_result.h"
#include "calculators/stay_alive_lists.h"
#include "calculators/stay_alive_texts.h"
#include "ui_stay_alive_page.h"

#include <QSignalBlocker>

namespace {

// The bridge's and the bypass diode's drops, told where the results use them.
constexpr char kChargeVoltageNote[] =
    "Tension de la voie moins 1,4 V du pont redresseur : deux diodes au silicium, valeur prudente "
    "(les fabricants mesurent environ 1 V)";
constexpr char kAutonomyNote[] =
    "De la tension de charge moins 0,7 V (la diode de décharge, au silicium) jusqu'à la tension "
    "minimale. À courant constant : un décodeur sans son. À puissance constante : un décodeur sonore, "
    "dont le régulateur tire la même puissance quand la tension baisse";
constexpr char kChargeNote[] = "Courant au premier instant, tension de charge sur la résistance, et temps "
                               "pour atteindre 99 % de la charge, R·C·ln 100";
constexpr char kPeakPowerNote[] = "La résistance ne la porte qu'au début d'une charge, pendant environ R·C/2";
constexpr char kElementVoltageNote[] = "La tension de charge partagée entre les éléments, à côté de leur "
                                       "tension nominale ; l'avis signale plus de 90 % de la nominale";

std::string Std(const QLineEdit* field) { return field->text().toStdString(); }

class StayAlivePage final : public ToolPage {
public:
    StayAlivePage(ToolContext context, QWidget* parent);

private:
    // Every result from the seven fields and two lists.
    void recompute() override;

    Ui::StayAlivePage ui{};
};

StayAlivePage::StayAlivePage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
{
    ui.setupUi(this);
    {
        const QSignalBlocker opening(ui.StayAliveCapacityUnitComboBox);
        for (const calc::CapacityUnit& unit : calc::kCapacityUnits)
            ui.StayAliveCapacityUnitComboBox->addItem(QString::fromUtf8(unit.caption));
        ui.StayAliveCapacityUnitComboBox->setCurrentIndex(calc::kDefaultCapacityUnit);
    }
    {
        const QSignalBlocker opening(ui.StayAliveElementCountComboBox);
        for (const calc::ElementCount& count : calc::kElementCounts)
            ui.StayAliveElementCountComboBox->addItem(QString::fromUtf8(count.caption));
        ui.StayAliveElementCountComboBox->setCurrentIndex(calc::kDefaultElementCount);
    }
    const std::pair<QLabel*, const char*> notes[] = {
        {ui.StayAliveChargeVoltageResultLabel, kChargeVoltageNote},
        {ui.StayAliveAutonomyResultLabel, kAutonomyNote},
        {ui.StayAliveChargeResultLabel, kChargeNote},
        {ui.StayAlivePeakPowerResultLabel, kPeakPowerNote},
        {ui.StayAliveElementVoltageResultLabel, kElementVoltageNote},
    };
    for (const auto& [result, note] : notes)
        SetResultNote(*result, QString::fromUtf8(note));
    recomputeOn({ui.StayAliveTrackVoltageEdit, ui.StayAliveConsumptionEdit, ui.StayAliveMinimumVoltageEdit,
                 ui.StayAliveCapacityEdit, ui.StayAliveCapacityUnitComboBox, ui.StayAliveElementCountComboBox,
                 ui.StayAliveRatingEdit, ui.StayAliveChargeResistorEdit});
}

void StayAlivePage::recompute()
{
    const std::string track = Std(ui.StayAliveTrackVoltageEdit);
    const std::string consumption = Std(ui.StayAliveConsumptionEdit);
    const std::string minimum = Std(ui.StayAliveMinimumVoltageEdit);
    const std::string capacity = Std(ui.StayAliveCapacityEdit);
    const std::string rating = Std(ui.StayAliveRatingEdit);
    const std::string resistor = Std(ui.StayAliveChargeResistorEdit);
    const calc::StayAliveTexts texts =
        calc::ComputeStayAliveTexts({.trackVoltage = track,
                                     .consumption = consumption,
                                     .minimumVoltage = minimum,
                                     .capacity = capacity,
                                     .capacityUnitIndex = ui.StayAliveCapacityUnitComboBox->currentIndex(),
                                     .elementCountIndex = ui.StayAliveElementCountComboBox->currentIndex(),
                                     .rating = rating,
                                     .chargeResistor = resistor},
                                    context().separators());
    showResult(*ui.StayAliveChargeVoltageResultLabel, texts.chargeVoltage);
    showResult(*ui.StayAliveTotalCapacityResultLabel, texts.totalCapacity);
    showResult(*ui.StayAliveAutonomyResultLabel, texts.autonomy);
    showResult(*ui.StayAliveChargeResultLabel, texts.charge);
    showResult(*ui.StayAlivePeakPowerResultLabel, texts.peakPower);
    showResult(*ui.StayAliveElementVoltageResultLabel, texts.elementVoltage);
    showResult(*ui.StayAliveAdviceResultLabel, texts.advice.text);
}

} // namespace

ToolPage* MakeStayAlivePage(ToolContext context, QWidget* parent)
{
    return new StayAlivePage(std::move(context), parent);
}
