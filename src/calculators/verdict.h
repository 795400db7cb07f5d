#pragma once

#include <span>
#include <string>

namespace calc {

// An "Avis" is made of checks, each made only when its inputs exist. It says "Conforme" only
// when every check was made and passes, "---" when none could be made, and otherwise names each
// check in order, so that it never says more than was checked.
enum class CheckOutcome { NotMade, Passes, Fails };

struct Check {
    CheckOutcome outcome;
    std::string text; // lower case, as it reads inside the verdict: "pente conforme"
};

// How the window shows a verdict beside its words: a failing check in red, a verdict with a check
// not made in the window's own text colour, "Conforme" in green, "---" as any empty result.
enum class VerdictState { NoCheck, Unverified, Fails, Conforms };

struct Verdict {
    std::string text; // "Conforme", "---", or "Pente conforme ; hauteur libre non vérifiée : ..."
    VerdictState state = VerdictState::NoCheck;
};

// The checks' texts in their order joined by " ; ", the first letter of the whole capitalised.
Verdict JoinChecks(std::span<const Check> checks);

} // namespace calc
