#pragma once

#include "calculators/separators.h"
#include "calculators/verdict.h"

#include <string>
#include <string_view>

namespace calc {

// The doors of the "Rampe" and "Hélice" tools. As the tabs' doors (section_texts.h): texts in,
// texts out; ConversionError for a text that does not read as a number, ResultRangeError for a
// value without a finite result. A result whose input fields are empty, zero or negative is "---";
// a bad text in any field of a page throws for the whole page.

struct RampTexts {
    std::string grade;        // "2.00 % (20.0 ‰, 1 sur 50.0)"
    std::string neededLength; // the least run for the wanted grade, rounded up: "33.4 cm"
};
// Rise in mm, run in cm, wanted grade in percent.
RampTexts ComputeRampTexts(std::string_view heightText, std::string_view lengthText,
                           std::string_view wantedGradeText, const Separators& separators);

struct HelixTexts {
    std::string turnLength;    // one turn of the centre line, "282.7 cm"
    std::string grade;         // as RampTexts::grade, "2.83 % (28.3 ‰, 1 sur 35.3)"
    std::string curveGrade;    // the grade plus the curve's drag, 81.28 / R(cm) percent: "4.64 %"
    std::string minimumRadius; // the least radius keeping the grade in the curve within the maximum,
                               // then the least without the drag, both rounded up:
                               // "69.6 cm (42.5 cm sans la courbe)"
    std::string freeHeight;    // rise per turn less the thickness, with the NEM 102 heights of the
                               // scale: "65.0 mm (HO : 59 mm, 65 mm sous caténaire)", or "65.0 mm"
                               // for a scale the standard does not list
    std::string turns;         // height to climb / rise per turn, "4.75"
    std::string wholeTurns;    // the least whole number of turns and the rise each then climbs,
                               // "5 tours de 76.0 mm", "1 tour de 40.0 mm"
    std::string totalLength;   // turns × turn length, in m, "13.43 m"
    std::string advice;        // the grade check then the free height check, joined as JoinChecks
                               // does: "Pente en courbe au-dessus du maximum ; hauteur libre conforme"
    VerdictState adviceState = VerdictState::NoCheck; // how the window colours the advice
};
// Centre-line radius in cm, rise per turn in mm, maximum grade in percent, thickness of track and
// deck in mm, height to climb between the two levels in mm; scaleIndex is the item of the scale list;
// catenary judges the free height against the NEM 102 height with overhead wire.
HelixTexts ComputeHelixTexts(int scaleIndex, std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, std::string_view thicknessText,
                             std::string_view heightToClimbText, bool catenary, const Separators& separators);

struct ClearanceTexts {
    // "HO : 59 mm, 65 mm sous caténaire" (a no-break space before the colon, as in the program's
    // other French texts), or "---" for a scale NEM 102 leaves out.
    std::string clearance;
};
// The least clear height above the rail top for an item of the scale list. It reads no field, so
// it never throws; the window updates it when the scale changes.
ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators);

} // namespace calc
