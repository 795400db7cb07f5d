#pragma once

#include "engnum/number.h"
#include "engnum/rational.h"

namespace calc {

// A turnout's angle θ, its NMRA frog number N (cot(θ/2) / 2) and its European 1:n (n = cot θ),
// each from the others. The functions of θ are computed from + - * / alone, so that both kinds
// of Number give the same bits; each is good to a few units in the last place.

// √v for a finite v >= 0.
Number SquareRoot(Number value);

// atan(v) in radians for a finite v >= 0.
Number ArcTangent(Number value);

// 180 / π, degrees per radian, to the nearest extended value.
Number DegreesPerRadian();

// cot of an angle in degrees, 0 < degrees <= 45 or up to 90 (exclusive) alike.
Number CotangentOfDegrees(const engnum::Rational& degrees);

// The angle in degrees of an NMRA frog number N > 1/2 (N <= 1/2 gives 90° or more).
Number AngleOfFrogNumber(const engnum::Rational& frogNumber);

// The angle in degrees of a "1:n", n > 0.
Number AngleOfTangent(const engnum::Rational& n);

// cot θ of an NMRA N, exact: with t = 1/2N, tan θ = 2t / (1 - t²), so n = (4N² - 1) / 4N.
engnum::Rational TangentOfFrogNumber(const engnum::Rational& frogNumber);

// N of a "1:n": cot(θ/2) = cot θ + csc θ, so N = (n + √(n² + 1)) / 2.
Number FrogNumberOfTangent(const engnum::Rational& n);

// n and N of an angle in degrees, 0 < degrees < 90: cot θ and cot(θ/2) / 2.
Number TangentOfAngle(const engnum::Rational& degrees);
Number FrogNumberOfAngle(const engnum::Rational& degrees);

} // namespace calc
