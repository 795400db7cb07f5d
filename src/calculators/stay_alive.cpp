#include "calculators/stay_alive.h"

#include "engnum/number_ops.h"

namespace calc {

using engnum::Rational;
using namespace engnum::literals;

Rational ChargeVoltage(const Rational& trackVoltage)
{
    return trackVoltage - Rational(kBridgeDropTenthsOfVolt, 10);
}

Rational ReserveVoltage(const Rational& chargeVoltage)
{
    return chargeVoltage - Rational(kBypassDropTenthsOfVolt, 10);
}

Rational ConstantCurrentTime(const Rational& capacity, const Rational& reserveVoltage,
                             const Rational& minimumVoltage, const Rational& current)
{
    return capacity * (reserveVoltage - minimumVoltage) / current;
}

Rational ConstantPowerTime(const Rational& capacity, const Rational& reserveVoltage,
                           const Rational& minimumVoltage, const Rational& current)
{
    const Rational power = reserveVoltage * current;
    return capacity * (reserveVoltage * reserveVoltage - minimumVoltage * minimumVoltage) / (2 * power);
}

Number LogOfHundred()
{
    // 2 ln 10, to 50 digits; read to the nearest extended value.
    return 4.6051701859880913680359829093687284152022029772575_num;
}

Number TimeTo99Percent(const Rational& resistance, const Rational& capacity)
{
    // The product stays exact until the one rounding before the logarithm's factor: it
    // overflows only when the time itself would.
    return engnum::ToNumber(resistance * capacity) * LogOfHundred();
}

bool ElementsAboveLimit(const Rational& chargeVoltage, int elements, const Rational& rating)
{
    return chargeVoltage * 100 > Rational(kElementLimitPercent) * rating * elements;
}

} // namespace calc
