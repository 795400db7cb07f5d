#include "calculators/clearance.h"
#include "calculators/errors.h"
#include "calculators/section_texts.h"
#include "calculators/slope_texts.h"

#include "separators_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace calc {
namespace {

using namespace separators_testing;

struct RampCase {
    std::string height;      // mm
    std::string length;      // cm
    std::string wantedGrade; // %
    std::string grade;
    std::string neededLength;
};

// Expected texts from the exact fractions of the decimal inputs: percent = h x 10 / L,
// per mille = h x 100 / L, N = L x 10 / h, needed length = h x 10 / wanted grade rounded up: the
// least run, so that the ramp built from it stays within the grade.
const RampCase kRamps[] = {
    // The worked examples.
    {"40", "200", "2", "2.00 % (20.0 ‰, 1 sur 50.0)", "200.0 cm"},
    {"35", "95.2", "", "3.68 % (36.8 ‰, 1 sur 27.2)", "---"}, // 3.676...
    // The least run rounds up: 10 mm at 3 % is 33.33 cm; on the grid it stays, a hair more
    // goes to the next step, a half goes up (and so do 0.625 %, 6.25 ‰ as any other figure).
    {"10", "", "3", "---", "33.4 cm"},
    {"3.12", "", "1", "---", "31.2 cm"},
    {"3.12001", "", "1", "---", "31.3 cm"},
    {"1", "16", "8", "0.63 % (6.3 ‰, 1 sur 160.0)", "1.3 cm"},
    // Halves the extended steps used to miss: 31.25 cm, 8.945 % (89.45 ‰), 1 in 671.35.
    {"15", "", "4.8", "---", "31.3 cm"},
    {"35.78", "40", "", "8.95 % (89.5 ‰, 1 sur 11.2)", "---"},
    {"10", "671.35", "", "0.15 % (1.5 ‰, 1 sur 671.4)", "---"},
    {"0.0625", "1", "0.025", "0.63 % (6.3 ‰, 1 sur 160.0)", "25.0 cm"},
    {"50", "250", "2.5", "2.00 % (20.0 ‰, 1 sur 50.0)", "200.0 cm"},
    {"12.5", "333", "1.5", "0.38 % (3.8 ‰, 1 sur 266.4)", "83.4 cm"}, // 0.3754 %, 83.33 cm
    {"1", "1000", "0.1", "0.01 % (0.1 ‰, 1 sur 10000.0)", "100.0 cm"},
    {"2.5", "1", "0.03", "25.00 % (250.0 ‰, 1 sur 4.0)", "833.4 cm"},
    // Each result needs only its own fields.
    {"", "200", "2", "---", "---"},
    {"40", "", "2", "---", "200.0 cm"},
    {"40", "0", "", "---", "---"},
    {"-40", "200", "2", "---", "---"},
    {"40", "-200", "-2", "---", "---"},
    {"-", "200", "0.0", "---", "---"},
};

struct HelixCase {
    int scale;                        // item of the scale list
    std::string radius;               // cm
    std::string risePerTurn;          // mm
    std::string maximumGrade;         // %
    std::string thickness;            // mm
    std::string height;               // mm to climb
    bool catenary;                    // the "Caténaire" box
    std::array<std::string, 9> shown; // the nine texts of HelixTexts, in their order
    VerdictState state;
};

constexpr int kHO = 10, kOO = 9, kNone = 0, kN = 12, kZ = 13, kII = 2;

// Expected texts from the exact fractions of the inputs and π to 120 digits: turn = 2πr,
// percent = h x 10 / 2πr, per mille = h x 100 / 2πr, N = 2πr x 10 / h, curve = percent + 81.28 / r,
// least radii (5h/π + 81.28) / max and 5h / (π max) rounded up, free height = h - thickness,
// turns = height / h, whole turns the ceiling of it with height / n, total = turns x 2πr / 100 m.
// The grade check fails when the curve's grade is above the maximum; the free height check
// against the NEM height (with wire when the box is ticked), its shortfall rounded up.
const HelixCase kHelices[] = {
    // The worked examples.
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "380",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.75", "5 tours de 76.0 mm", "13.43 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "70",
     "80",
     "3",
     "15",
     "380",
     true,
     {"439.8 cm", "1.82 % (18.2 ‰, 1 sur 55.0)", "2.98 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.75", "5 tours de 76.0 mm", "20.89 m", "Conforme"},
     VerdictState::Conforms},
    {kHO,
     "70",
     "70",
     "3",
     "15",
     "380",
     false,
     {"439.8 cm", "1.59 % (15.9 ‰, 1 sur 62.8)", "2.75 %", "64.3 cm (37.2 cm sans la courbe)",
      "55.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "5.43", "6 tours de 63.3 mm", "23.88 m",
      "Pente conforme ; hauteur libre insuffisante\u00a0: il manque 4.0 mm"},
     VerdictState::Fails},
    {kHO,
     "70",
     "70",
     "3",
     "15",
     "380",
     true,
     {"439.8 cm", "1.59 % (15.9 ‰, 1 sur 62.8)", "2.75 %", "64.3 cm (37.2 cm sans la courbe)",
      "55.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "5.43", "6 tours de 63.3 mm", "23.88 m",
      "Pente conforme ; hauteur libre insuffisante\u00a0: il manque 10.0 mm"},
     VerdictState::Fails},
    {kHO,
     "45",
     "73.95",
     "3",
     "15",
     "",
     false,
     {"282.7 cm", "2.62 % (26.2 ‰, 1 sur 38.2)", "4.42 %", "66.4 cm (39.3 cm sans la courbe)",
      "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente en courbe au-dessus du maximum ; hauteur libre insuffisante\u00a0: il manque 0.1 mm"},
     VerdictState::Fails},
    {kOO,
     "45",
     "10",
     "3",
     "15",
     "300",
     false,
     {"282.7 cm", "0.35 % (3.5 ‰, 1 sur 282.7)", "2.16 %", "32.4 cm (5.4 cm sans la courbe)", "-5.0 mm",
      "30.00", "30 tours de 10.0 mm", "84.82 m", "Pente conforme ; hauteur libre nulle ou négative"},
     VerdictState::Fails},
    {kOO,
     "45",
     "50",
     "3",
     "15",
     "380",
     false,
     {"282.7 cm", "1.77 % (17.7 ‰, 1 sur 56.5)", "3.57 %", "53.7 cm (26.6 cm sans la courbe)", "35.0 mm",
      "7.60", "8 tours de 47.5 mm", "21.49 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour "
      "OO"},
     VerdictState::Fails},
    {kOO,
     "60",
     "50",
     "3",
     "15",
     "380",
     false,
     {"377.0 cm", "1.33 % (13.3 ‰, 1 sur 75.4)", "2.68 %", "53.7 cm (26.6 cm sans la courbe)", "35.0 mm",
      "7.60", "8 tours de 47.5 mm", "28.65 m",
      "Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour OO"},
     VerdictState::Unverified},
    {kHO,
     "45",
     "80",
     "",
     "15",
     "380",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "---",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.75", "5 tours de 76.0 mm", "13.43 m",
      "Pente non vérifiée ; hauteur libre conforme"},
     VerdictState::Unverified},
    // The least radii round up: 400 / 3π cm is 42.44; (400 / π + 81.28) / 3 is 69.53. Typed back, the radius
    // passes and a step less fails.
    {kHO,
     "69.6",
     "80",
     "3",
     "",
     "",
     false,
     {"437.3 cm", "1.83 % (18.3 ‰, 1 sur 54.7)", "3.00 %", "69.6 cm (42.5 cm sans la courbe)", "---", "---",
      "---", "---", "Pente conforme ; hauteur libre non vérifiée"},
     VerdictState::Unverified},
    {kHO,
     "69.5",
     "80",
     "3",
     "",
     "",
     false,
     {"436.7 cm", "1.83 % (18.3 ‰, 1 sur 54.6)", "3.00 %", "69.6 cm (42.5 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    // A hair either side of the grade limit, 27 decimals from it: only exact values can tell.
    {kHO,
     "69.534651491172089538369003566",
     "80",
     "3",
     "",
     "",
     false,
     {"436.9 cm", "1.83 % (18.3 ‰, 1 sur 54.6)", "3.00 %", "69.6 cm (42.5 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    {kHO,
     "69.534651491172089538369003567",
     "80",
     "3",
     "",
     "",
     false,
     {"436.9 cm", "1.83 % (18.3 ‰, 1 sur 54.6)", "3.00 %", "69.6 cm (42.5 cm sans la courbe)", "---", "---",
      "---", "---", "Pente conforme ; hauteur libre non vérifiée"},
     VerdictState::Unverified},
    // Rises a hair either side of 42.5 cm (25.5π mm) and 69.6 cm (25.504π mm) at 3 %.
    {kHO,
     "",
     "80.110612666539727580797406273",
     "3",
     "",
     "",
     false,
     {"---", "---", "---", "69.6 cm (42.5 cm sans la courbe)", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "",
     "80.110612666539727580797406274",
     "3",
     "",
     "",
     false,
     {"---", "---", "---", "69.6 cm (42.6 cm sans la courbe)", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "",
     "80.123179037154086753751256847",
     "3",
     "",
     "",
     false,
     {"---", "---", "---", "69.6 cm (42.6 cm sans la courbe)", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "",
     "80.123179037154086753751256848",
     "3",
     "",
     "",
     false,
     {"---", "---", "---", "69.7 cm (42.6 cm sans la courbe)", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    // The shortfall rounds up: exactly 59 mm passes; 58.96 lacks 0.04, shown 0.1; 49 lacks exactly 10.0.
    {kHO,
     "",
     "74",
     "",
     "15",
     "",
     false,
     {"---", "---", "---", "---", "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre conforme"},
     VerdictState::Unverified},
    {kHO,
     "",
     "73.96",
     "",
     "15",
     "",
     false,
     {"---", "---", "---", "---", "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 0.1 mm"},
     VerdictState::Fails},
    {kHO,
     "",
     "64",
     "",
     "15",
     "",
     true,
     {"---", "---", "---", "---", "49.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 16.0 mm"},
     VerdictState::Fails},
    {kHO,
     "",
     "74",
     "",
     "15",
     "",
     true,
     {"---", "---", "---", "---", "59.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 6.0 mm"},
     VerdictState::Fails},
    {kHO,
     "",
     "80",
     "",
     "15",
     "",
     true,
     {"---", "---", "---", "---", "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre conforme"},
     VerdictState::Unverified},
    {kHO,
     "",
     "80.01",
     "",
     "15",
     "",
     true,
     {"---", "---", "---", "---", "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre conforme"},
     VerdictState::Unverified},
    // Zero or negative free height fails whatever the scale; the NEM height of the scale otherwise.
    {kHO,
     "",
     "15",
     "",
     "15",
     "",
     false,
     {"---", "---", "---", "---", "0.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre nulle ou négative"},
     VerdictState::Fails},
    {kOO,
     "",
     "15",
     "",
     "15.5",
     "",
     false,
     {"---", "---", "---", "---", "-0.5 mm", "---", "---", "---",
      "Pente non vérifiée ; hauteur libre nulle ou négative"},
     VerdictState::Fails},
    {kNone,
     "",
     "90",
     "",
     "15",
     "",
     false,
     {"---", "---", "---", "---", "75.0 mm", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kN,
     "25",
     "50",
     "2.5",
     "9",
     "120.5",
     false,
     {"157.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "6.43 %", "64.4 cm (31.9 cm sans la courbe)",
      "41.0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)", "2.41", "3 tours de 40.2 mm", "3.79 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kN,
     "25",
     "50",
     "2.5",
     "9",
     "120.5",
     true,
     {"157.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "6.43 %", "64.4 cm (31.9 cm sans la courbe)",
      "41.0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)", "2.41", "3 tours de 40.2 mm", "3.79 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kZ,
     "15",
     "35",
     "4",
     "8",
     "100",
     false,
     {"94.2 cm", "3.71 % (37.1 ‰, 1 sur 26.9)", "9.13 %", "34.3 cm (14.0 cm sans la courbe)",
      "27.0 mm (Z\u00a0: 24 mm, 27 mm sous caténaire)", "2.86", "3 tours de 33.3 mm", "2.69 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kZ,
     "15",
     "35",
     "4",
     "8",
     "100",
     true,
     {"94.2 cm", "3.71 % (37.1 ‰, 1 sur 26.9)", "9.13 %", "34.3 cm (14.0 cm sans la courbe)",
      "27.0 mm (Z\u00a0: 24 mm, 27 mm sous caténaire)", "2.86", "3 tours de 33.3 mm", "2.69 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kII,
     "120",
     "300",
     "3",
     "40",
     "600",
     false,
     {"754.0 cm", "3.98 % (39.8 ‰, 1 sur 25.1)", "4.66 %", "186.3 cm (159.2 cm sans la courbe)",
      "260.0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)", "2.00", "2 tours de 300.0 mm", "15.08 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    // Turns with 2 decimals, halves away (4.745 and 3.125); whole turns: the least count, 1 turn singular, an
    // exact count stays.
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "379.6",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "4.75", "5 tours de 75.9 mm", "13.42 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "250",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.13", "4 tours de 62.5 mm", "8.84 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "40",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "0.50", "1 tour de 40.0 mm", "1.41 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "80",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "1.00", "1 tour de 80.0 mm", "2.83 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "45",
     "80",
     "3",
     "15",
     "80.0001",
     false,
     {"282.7 cm", "2.83 % (28.3 ‰, 1 sur 35.3)", "4.64 %", "69.6 cm (42.5 cm sans la courbe)",
      "65.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "1.00", "2 tours de 40.0 mm", "2.83 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "45",
     "90",
     "3",
     "15",
     "112.5",
     false,
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "74.9 cm (47.8 cm sans la courbe)",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "1.25", "2 tours de 56.3 mm", "3.53 m",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    // Each result needs only its own fields; the checks too.
    {kHO,
     "45",
     "90",
     "3",
     "15",
     "",
     false,
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "74.9 cm (47.8 cm sans la courbe)",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "---", "---", "---",
      "Pente en courbe au-dessus du maximum ; hauteur libre conforme"},
     VerdictState::Fails},
    {kHO,
     "",
     "90",
     "3",
     "15",
     "300",
     false,
     {"---", "---", "---", "74.9 cm (47.8 cm sans la courbe)",
      "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)", "3.33", "4 tours de 75.0 mm", "---",
      "Pente non vérifiée ; hauteur libre conforme"},
     VerdictState::Unverified},
    {kHO,
     "45",
     "",
     "3",
     "15",
     "300",
     false,
     {"282.7 cm", "---", "---", "---", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "45",
     "90",
     "3",
     "",
     "300",
     false,
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "74.9 cm (47.8 cm sans la courbe)", "---", "3.33",
      "4 tours de 75.0 mm", "9.42 m", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    {kHO,
     "45",
     "90",
     "3",
     "0",
     "-300",
     false,
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "74.9 cm (47.8 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    {kOO,
     "",
     "90",
     "",
     "15",
     "300",
     false,
     {"---", "---", "---", "---", "75.0 mm", "3.33", "4 tours de 75.0 mm", "---", "---"},
     VerdictState::NoCheck},
    {kOO,
     "45",
     "90",
     "3",
     "",
     "",
     false,
     {"282.7 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "4.99 %", "74.9 cm (47.8 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    {kHO,
     "-45",
     "-90",
     "-3",
     "-15",
     "-300",
     false,
     {"---", "---", "---", "---", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "53.05",
     "100",
     "0",
     "",
     "",
     false,
     {"333.3 cm", "3.00 % (30.0 ‰, 1 sur 33.3)", "4.53 %", "---", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    {kHO,
     "0",
     "100",
     "-",
     "",
     "",
     false,
     {"---", "---", "---", "---", "---", "---", "---", "---", "---"},
     VerdictState::NoCheck},
    // The drag alone above the maximum: 81.28 / 20 cm is 4.06 %.
    {kHO,
     "20",
     "1",
     "4",
     "",
     "",
     false,
     {"125.7 cm", "0.08 % (0.8 ‰, 1 sur 1256.6)", "4.14 %", "20.8 cm (0.4 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
    {kHO,
     "0.5",
     "1",
     "100",
     "",
     "",
     false,
     {"3.1 cm", "3.18 % (31.8 ‰, 1 sur 31.4)", "165.74 %", "0.9 cm (0.1 cm sans la courbe)", "---", "---",
      "---", "---", "Pente en courbe au-dessus du maximum ; hauteur libre non vérifiée"},
     VerdictState::Fails},
};

TEST(RampTexts, GradeAndNeededLength)
{
    for (const auto& c : kRamps) {
        SCOPED_TRACE(c.height + " mm, " + c.length + " cm, " + c.wantedGrade + " %");
        const RampTexts dot = ComputeRampTexts(c.height, c.length, c.wantedGrade, kDot);
        EXPECT_EQ(dot.grade, c.grade);
        EXPECT_EQ(dot.neededLength, c.neededLength);
        const RampTexts french = ComputeRampTexts(Frenchified(c.height), Frenchified(c.length),
                                                  Frenchified(c.wantedGrade), kFrench);
        EXPECT_EQ(french.grade, Frenchified(c.grade));
        EXPECT_EQ(french.neededLength, Frenchified(c.neededLength));
    }
}

std::array<std::string, 9> Shown(const HelixTexts& texts)
{
    return {texts.turnLength, texts.grade,      texts.curveGrade,  texts.minimumRadius, texts.freeHeight,
            texts.turns,      texts.wholeTurns, texts.totalLength, texts.advice};
}

TEST(HelixTexts, FiguresAndAdvice)
{
    for (const auto& c : kHelices) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ": " + c.radius + " cm, " + c.risePerTurn +
                     " mm, " + c.maximumGrade + " %, " + c.thickness + " mm, " + c.height + " mm" +
                     (c.catenary ? ", caténaire" : ""));
        const HelixTexts dot = ComputeHelixTexts(c.scale, c.radius, c.risePerTurn, c.maximumGrade,
                                                 c.thickness, c.height, c.catenary, kDot);
        EXPECT_EQ(Shown(dot), c.shown);
        EXPECT_EQ(dot.adviceState, c.state);
        std::array<std::string, 9> french = c.shown;
        for (std::string& text : french)
            text = Frenchified(text);
        const HelixTexts frenchTexts = ComputeHelixTexts(
            c.scale, Frenchified(c.radius), Frenchified(c.risePerTurn), Frenchified(c.maximumGrade),
            Frenchified(c.thickness), Frenchified(c.height), c.catenary, kFrench);
        EXPECT_EQ(Shown(frenchTexts), french);
        EXPECT_EQ(frenchTexts.adviceState, c.state);
    }
}

TEST(HelixTexts, FreeHeightFollowsTheScaleList)
{
    // Every ratio NEM 102 lists gives its heights and is judged against them, with or without
    // wire; the others, no selection and an index past the list give the free height alone and
    // name the scale that has no height.
    const struct {
        int scale;
        std::string freeHeight;
        std::string advice;
        std::string adviceWithWire;
    } cases[] = {
        {kHO, "75.0 mm (HO\u00a0: 59 mm, 65 mm sous caténaire)",
         "Pente non vérifiée ; hauteur libre conforme", "Pente non vérifiée ; hauteur libre conforme"},
        {kII, "75.0 mm (II\u00a0: 214 mm, 235 mm sous caténaire)",
         "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 139.0 mm",
         "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 160.0 mm"},
        {6, "75.0 mm (O\u00a0: 109 mm, 120 mm sous caténaire)", // O 1/45
         "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 34.0 mm",
         "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 45.0 mm"},
        {5, "75.0 mm", "---", "---"},  // O 1/43.5
        {14, "75.0 mm", "---", "---"}, // T 1/440
        {-1, "75.0 mm", "---", "---"},
        {15, "75.0 mm", "---", "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("scale item " + std::to_string(c.scale));
        const HelixTexts texts = ComputeHelixTexts(c.scale, "", "90", "", "15", "", false, kDot);
        EXPECT_EQ(texts.freeHeight, c.freeHeight);
        EXPECT_EQ(texts.advice, c.advice);
        EXPECT_EQ(ComputeHelixTexts(c.scale, "", "90", "", "15", "", true, kDot).advice, c.adviceWithWire);
    }
    // With the grade checked, a scale without a height is named in the advice.
    const struct {
        int scale;
        std::string advice;
    } named[] = {
        {5, "Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour O"},
        {14, "Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour T"},
        {-1, "Pente conforme ; hauteur libre non vérifiée\u00a0: pas de hauteur NEM 102 pour Aucune"},
    };
    for (const auto& c : named) {
        SCOPED_TRACE("scale item " + std::to_string(c.scale));
        const HelixTexts texts = ComputeHelixTexts(c.scale, "100", "90", "3", "15", "", true, kFrench);
        EXPECT_EQ(texts.advice, c.advice);
        EXPECT_EQ(texts.adviceState, VerdictState::Unverified);
    }
}

TEST(SlopeTexts, ABadTextInAnyFieldStopsItsFrame)
{
    // Even a field whose results would be "---" without it.
    EXPECT_THROW(ComputeRampTexts("4..0", "200", "2", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("40", "", "2,5", kDot), ConversionError);
    EXPECT_THROW(ComputeRampTexts("", "1x", "", kDot), ConversionError);
    const std::array<std::string, 5> good{"45", "90", "3", "15", "300"};
    for (std::size_t field = 0; field < good.size(); ++field) {
        for (const std::string bad : {"3.0.", "1e", "1,5", "1e5000"}) {
            std::array<std::string, 5> texts = good;
            texts[field] = bad;
            SCOPED_TRACE("field " + std::to_string(field) + ": " + bad);
            EXPECT_THROW(
                ComputeHelixTexts(kHO, texts[0], texts[1], texts[2], texts[3], texts[4], false, kDot),
                ConversionError);
        }
    }
    EXPECT_THROW(ComputeHelixTexts(kHO, "", "", "", "1.5", "", true, kFrench), ConversionError);
    try {
        ComputeRampTexts("40", "9..5", "", kDot);
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "\"9..5\" is an invalid float");
    }
}

TEST(SlopeTexts, ResultsBeyondTheExtendedRangeThrow)
{
    EXPECT_THROW(ComputeRampTexts("1e4930", "1e-10", "", kDot), ResultRangeError); // the grade
    EXPECT_THROW(ComputeRampTexts("1", "1e4932", "", kDot), ResultRangeError);     // 1 in N
    EXPECT_THROW(ComputeRampTexts("1e4932", "", "1e-5", kDot), ResultRangeError);  // the run
    const struct {
        const char* fields[5];
    } helices[] = {
        {{"1e4932", "", "", "", ""}},        // 2πr
        {{"", "1e4932", "0.01", "", ""}},    // the least radius
        {{"1e-4950", "1e4931", "", "", ""}}, // the grade
        {{"", "1e-4950", "", "", "1e4932"}}, // the turns
        {{"100", "1", "", "", "1e4932"}},    // the total length, 6.3e4932 m
    };
    for (const auto& h : helices) {
        SCOPED_TRACE(std::string(h.fields[0]) + " " + h.fields[1] + " " + h.fields[2] + " " + h.fields[3] +
                     " " + h.fields[4]);
        const auto compute = [&] {
            return ComputeHelixTexts(kHO, h.fields[0], h.fields[1], h.fields[2], h.fields[3], h.fields[4],
                                     false, kDot);
        };
        EXPECT_THROW(compute(), ResultRangeError);
    }
    // Within the range, a vanishing grade still shows.
    EXPECT_EQ(ComputeRampTexts("1e-10", "1", "", kDot).grade, "0.00 % (0.0 ‰, 1 sur 100000000000.0)");
}

// Pasted extremes whose figures fit: no step on the way may overflow or vanish. The extended
// steps used to give "0.0 cm" for the least radius of 1e4931 mm at 2e4931 % (exactly 5 / 2π,
// 0.7958 cm) and "too large" for the ramp below.
TEST(SlopeTexts, ExtremeInputsWithOrdinaryFigures)
{
    EXPECT_EQ(ComputeHelixTexts(kHO, "", "1e4931", "2e4931", "", "", false, kDot).minimumRadius,
              "0.8 cm (0.8 cm sans la courbe)");
    EXPECT_EQ(ComputeRampTexts("1e4932", "1e4931", "1e4932", kDot).grade, "100.00 % (1000.0 ‰, 1 sur 1.0)");
    EXPECT_EQ(ComputeRampTexts("1e4932", "1e4931", "1e4932", kDot).neededLength, "10.0 cm");
    EXPECT_EQ(ComputeRampTexts("1e-4950", "1e-4951", "", kFrench).grade, "100,00 % (1000,0 ‰, 1 sur 1,0)");

    // 1e4932 mm over a turn of 2π x 1e4931 cm: 100 / 2π percent, and 100 / 2π cm at 1e4931 %.
    const HelixTexts huge =
        ComputeHelixTexts(kHO, "1e4931", "1e4932", "1e4931", "1e4931", "1e4932", false, kDot);
    EXPECT_EQ(huge.grade, "15.92 % (159.2 ‰, 1 sur 6.3)");
    EXPECT_EQ(huge.curveGrade, "15.92 %");
    EXPECT_EQ(huge.minimumRadius, "16.0 cm (16.0 cm sans la courbe)"); // 15.92 rounded up
    EXPECT_EQ(huge.turns, "1.00");
    EXPECT_EQ(huge.wholeTurns, "1 tour de 1" + std::string(4932, '0') + ".0 mm");
    EXPECT_EQ(huge.advice, "Conforme");
    // 2π x 1e4931 cm and 9e4931 mm: every digit shown.
    EXPECT_EQ(huge.turnLength.substr(0, 12), "628318530717");
    EXPECT_EQ(huge.turnLength.find('.'), 4932u);
    EXPECT_EQ(huge.freeHeight.substr(0, 4932 + 5), "9" + std::string(4931, '0') + ".0 mm");
    EXPECT_EQ(huge.totalLength.find('.'), 4930u); // 6.28e4929 m

    // The least values the reader keeps still meet in ordinary figures.
    const HelixTexts tiny = ComputeHelixTexts(kN, "", "2e-4952", "", "1e-4952", "3e-4952", false, kDot);
    EXPECT_EQ(tiny.turns, "1.50");
    EXPECT_EQ(tiny.wholeTurns, "2 tours de 0.0 mm");
    EXPECT_EQ(tiny.freeHeight, "0.0 mm (N\u00a0: 33 mm, 37 mm sous caténaire)");
    EXPECT_EQ(tiny.advice, "Pente non vérifiée ; hauteur libre insuffisante\u00a0: il manque 33.0 mm");
    // Without the drag the least radius is 10 / π cm; the drag alone needs 8.1e4953 cm at that
    // grade, too large to show, and the error names the figure.
    try {
        ComputeHelixTexts(kN, "", "2e-4952", "1e-4952", "", "", false, kDot);
        FAIL() << "no error";
    } catch (const ResultRangeError& error) {
        EXPECT_EQ(error.figure(), "Rayon minimal");
        EXPECT_STREQ(error.what(), "The length is too large to be shown: \"Rayon minimal\"");
    }
}

TEST(ClearanceTexts, NemHeightsForTheScalesTheStandardLists)
{
    // Items of the scale list, named as on a layout.
    const std::pair<int, std::string> cases[] = {
        {10, "HO\u00a0: 59 mm, 65 mm sous caténaire"},
        {13, "Z\u00a0: 24 mm, 27 mm sous caténaire"},
        {12, "N\u00a0: 33 mm, 37 mm sous caténaire"},
        {11, "TT\u00a0: 43 mm, 48 mm sous caténaire"},
        {8, "S\u00a0: 78 mm, 87 mm sous caténaire"},
        {6, "O\u00a0: 109 mm, 120 mm sous caténaire"}, // 1/45
        {4, "I\u00a0: 150 mm, 165 mm sous caténaire"},
        {2, "II\u00a0: 214 mm, 235 mm sous caténaire"},
        // Ratios the standard does not define: none, F, G, O 1/43.5 and 1/48, OO, T; no
        // selection or an index past the list stands for none.
        {0, "---"},
        {1, "---"},
        {3, "---"},
        {5, "---"},
        {7, "---"},
        {9, "---"},
        {14, "---"},
        {-1, "---"},
        {15, "---"},
    };
    for (const auto& [scale, shown] : cases) {
        SCOPED_TRACE("scale item " + std::to_string(scale));
        EXPECT_EQ(ComputeClearanceTexts(scale, kDot).clearance, shown);
        EXPECT_EQ(ComputeClearanceTexts(scale, kFrench).clearance, shown);
    }
}

TEST(ClearanceTexts, TableHasOneRowPerRatioAndRoomForTheWire)
{
    for (std::size_t row = 0; row < kClearances.size(); ++row) {
        EXPECT_GT(kClearances[row].catenaryMillimetres, kClearances[row].plainMillimetres);
        for (std::size_t other = row + 1; other < kClearances.size(); ++other)
            EXPECT_NE(kClearances[row].denominatorHundredths, kClearances[other].denominatorHundredths);
    }
}

} // namespace
} // namespace calc
