#pragma once

#include "calculators/separators.h"

#include <string>
#include <string_view>

namespace calc {

// The doors of the "Rampe" and "Hélice" tools. As the tabs' doors (section_texts.h): texts in,
// texts out; ConversionError for a text that does not read as a number, ResultRangeError for a
// value without a finite result. A result whose input fields are empty, zero or negative is "---";
// a bad text in any field of a page throws for the whole page.

struct RampTexts {
    std::string grade;        // "2.00 % (20.0 ‰, 1 sur 50.0)"
    std::string neededLength; // the run for the wanted grade, "200.0 cm"
};
// Rise in mm, run in cm, wanted grade in percent.
RampTexts ComputeRampTexts(std::string_view heightText, std::string_view lengthText,
                           std::string_view wantedGradeText, const Separators& separators);

struct HelixTexts {
    std::string turnLength;       // one turn of the centre line, "282.7 cm"
    std::string grade;            // as RampTexts::grade, "3.18 % (31.8 ‰, 1 sur 31.4)"
    std::string curveGrade;       // the grade plus the curve's drag, 81.28 / R(cm) percent: "4.99 %"
    std::string radiusForMaximum; // the least radius for the rise per turn at the maximum grade, "47.7 cm"
    std::string freeHeight;       // rise per turn less the thickness, with the NEM 102 heights of the
                                  // scale: "75.0 mm (HO : 59 mm, 65 mm sous caténaire)", or "75.0 mm"
                                  // for a scale the standard does not list
    std::string turns;            // height to climb / rise per turn, "3.3"
    std::string totalLength;      // turns × turn length, in m, "9.42 m"
    std::string advice;           // "Conforme", "Pente au-dessus du maximum",
                                  // "Hauteur libre insuffisante : il manque 14.0 mm", both joined by " ; ",
                                  // or "---" when no check can be made
};
// Centre-line radius in cm, rise per turn in mm, maximum grade in percent, thickness of track and
// deck in mm, height to climb between the two levels in mm; scaleIndex is the item of the scale list.
HelixTexts ComputeHelixTexts(int scaleIndex, std::string_view radiusText, std::string_view risePerTurnText,
                             std::string_view maximumGradeText, std::string_view thicknessText,
                             std::string_view heightToClimbText, const Separators& separators);

struct ClearanceTexts {
    // "HO : 59 mm, 65 mm sous caténaire" (a no-break space before the colon, as in the program's
    // other French texts), or "---" for a scale NEM 102 leaves out.
    std::string clearance;
};
// The least clear height above the rail top for an item of the scale list. It reads no field, so
// it never throws; the window updates it when the scale changes.
ClearanceTexts ComputeClearanceTexts(int scaleIndex, const Separators& separators);

} // namespace calc
