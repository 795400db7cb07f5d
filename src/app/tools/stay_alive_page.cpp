/*
 * Shows how long a capacitor bank feeds a decoder, how it charges and whether its elements suit
 * the voltage. The constructor fills the two lists, attaches the fixed notes to the result labels,
 * then names the controls whose changes run recompute(). That method gathers texts and list
 * positions, makes one calculation and spreads the returned texts over the labels through a table
 * of label and member pairs. The verdict is written apart, since it also carries a state that sets
 * its colour.
 */
#include "app/tools/stay_alive_page.h"

#include "app/tools/tool_page.h"
#include "app/widgets/readable_result.h"
#include "calculators/stay_alive_lists.h"
#include "calculators/stay_alive_texts.h"
#include "ui_stay_alive_page.h"

#include <QComboBox>

namespace {

// The bridge's and the bypass diode's drops, told where the results use them.
constexpr char kChargeVoltageNote[] =
    "Tension de la voie moins 1,4 V du pont redresseur : deux diodes au silicium, valeur prudente "
    "(les fabricants mesurent environ 1 V)";
// With 16 V on the track, the note above gives a charge voltage of 14.6 V, so the discharge
// described here starts at 13.9 V.
constexpr char kAutonomyNote[] =
    "De la tension de charge moins 0,7 V (la diode de décharge, au silicium) jusqu'à la tension "
    "minimale. À courant constant : un décodeur sans son. À puissance constante : un décodeur sonore, "
    "dont le régulateur tire la même puissance quand la tension baisse";
// A capacitor charging through a resistor lacks exp(-t/RC) of its final voltage; 1 % is left at t
// = RC·ln 100, about 4.6 RC. With 100 ohms and 10 mF, RC is 1 s and the time about 4.6 s.
constexpr char kChargeNote[] = "Courant au premier instant, tension de charge sur la résistance, et temps "
                               "pour atteindre 99 % de la charge, R·C·ln 100";
// The resistor's power follows the square of a current that decays with RC, so it decays with
// RC/2: for RC = 1 s it is down to about 37 % after 0.5 s.
constexpr char kPeakPowerNote[] = "La résistance ne la porte qu'au début d'une charge, pendant environ R·C/2";
// By this wording, 15 V over 5 elements puts 3 V on each, and a nominal 3.2 V is signalled, since
// 90 % of it is 2.88 V.
constexpr char kElementVoltageNote[] = "La tension de charge partagée entre les éléments, à côté de leur "
                                       "tension nominale ; l'avis signale plus de 90 % de la nominale";

// A choice-only list filled from its table, opening on its default item.
template <typename Table>
void FillList(QComboBox& list, const Table& table, int opening)
{
    for (const auto& row : table)
        list.addItem(QString::fromUtf8(row.caption));
    // Set after the rows are in: QComboBox has no item to select at this index while the list is
    // empty.
    list.setCurrentIndex(opening);
}

// Each result label and the text of the door it shows.
struct Shown {
    QLabel* label;
    // Names a member rather than holding a text, so the table can be written without copying the
    // results.
    std::string calc::StayAliveTexts::*text;
};

class StayAlivePage final : public ToolPage {
public:
    StayAlivePage(ToolContext context, QWidget* parent) : ToolPage(std::move(context), parent)
    {
        ui.setupUi(this);
        // Both lists are filled before recomputeOn() connects them; otherwise the first item added
        // would change the current index and start a computation.
        FillList(*ui.StayAliveCapacityUnitComboBox, calc::kCapacityUnits, calc::kDefaultCapacityUnit);
        FillList(*ui.StayAliveElementCountComboBox, calc::kElementCounts, calc::kDefaultElementCount);
        describeResults();
        recomputeOn({ui.StayAliveTrackVoltageEdit, ui.StayAliveConsumptionEdit,
                     ui.StayAliveMinimumVoltageEdit, ui.StayAliveCapacityEdit,
                     ui.StayAliveCapacityUnitComboBox, ui.StayAliveElementCountComboBox,
                     ui.StayAliveRatingEdit, ui.StayAliveChargeResistorEdit});
    }

private:
    // What a result stands for, and the constants it uses, beside it for a screen reader and in
    // its tooltip.
    void describeResults();
    // Every result from the seven fields and two lists, the verdict with its colour.
    void recompute() override;

    Ui::StayAlivePage ui{};
};

void StayAlivePage::describeResults()
{
    // Set once, as the notes do not depend on the input. The total capacity and the advice have
    // none.
    const std::pair<QLabel*, const char*> notes[] = {
        {ui.StayAliveChargeVoltageResultLabel, kChargeVoltageNote},
        {ui.StayAliveAutonomyResultLabel, kAutonomyNote},
        {ui.StayAliveChargeResultLabel, kChargeNote},
        {ui.StayAlivePeakPowerResultLabel, kPeakPowerNote},
        {ui.StayAliveElementVoltageResultLabel, kElementVoltageNote},
    };
    for (const auto& [result, note] : notes)
        SetResultNote(*result, QString::fromUtf8(note));
}

void StayAlivePage::recompute()
{
    // The door reads views: the texts live until it returns.
    const std::string track = fieldText(ui.StayAliveTrackVoltageEdit);
    const std::string consumption = fieldText(ui.StayAliveConsumptionEdit);
    const std::string minimum = fieldText(ui.StayAliveMinimumVoltageEdit);
    const std::string capacity = fieldText(ui.StayAliveCapacityEdit);
    const std::string rating = fieldText(ui.StayAliveRatingEdit);
    const std::string resistor = fieldText(ui.StayAliveChargeResistorEdit);
    // The lists are passed as row positions, so they must keep the order of the tables that filled
    // them. Designated initializers must also follow the order in which the members are declared.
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
    const Shown shown[] = {
        {ui.StayAliveChargeVoltageResultLabel, &calc::StayAliveTexts::chargeVoltage},
        {ui.StayAliveTotalCapacityResultLabel, &calc::StayAliveTexts::totalCapacity},
        {ui.StayAliveAutonomyResultLabel, &calc::StayAliveTexts::autonomy},
        {ui.StayAliveChargeResultLabel, &calc::StayAliveTexts::charge},
        {ui.StayAlivePeakPowerResultLabel, &calc::StayAliveTexts::peakPower},
        {ui.StayAliveElementVoltageResultLabel, &calc::StayAliveTexts::elementVoltage},
    };
    // Reached only when the calculation returned; if it throws, no label has been touched yet.
    for (const Shown& result : shown)
        showResult(*result.label, texts.*result.text);
    showVerdict(*ui.StayAliveAdviceResultLabel, texts.advice.text, texts.advice.state);
}

} // namespace

ToolPage* MakeStayAlivePage(ToolContext context, QWidget* parent)
{
    return new StayAlivePage(std::move(context), parent);
}
