/*
 * Reduces a list of checks to one text and one state. Uniform outcomes get a fixed word; a mixture
 * or a failure lists each check's text, passing ones included.
 */
#include "calculators/verdict.h"

#include "calculators/caption.h"

#include <algorithm>

namespace calc {

Verdict JoinChecks(std::span<const Check> checks)
{
    const auto outcome = [](CheckOutcome wanted) {
        return [wanted](const Check& check) { return check.outcome == wanted; };
    };
    // Tested first because all_of also holds for an empty span, which would otherwise read
    // "Conforme".
    if (std::all_of(checks.begin(), checks.end(), outcome(CheckOutcome::NotMade)))
        return {std::string(kNoResult), VerdictState::NoCheck};
    if (std::all_of(checks.begin(), checks.end(), outcome(CheckOutcome::Passes)))
        return {"Conforme", VerdictState::Conforms};

    Verdict verdict;
    // One failure outweighs checks not made; without a failure, passed and unmade checks together
    // give Unverified.
    verdict.state = std::any_of(checks.begin(), checks.end(), outcome(CheckOutcome::Fails))
                        ? VerdictState::Fails
                        : VerdictState::Unverified;
    for (const Check& check : checks) {
        if (!verdict.text.empty())
            verdict.text += " ; ";
        verdict.text += check.text;
    }
    // Every check's text starts with a plain letter.
    if (!verdict.text.empty() && verdict.text.front() >= 'a' && verdict.text.front() <= 'z')
        verdict.text.front() = static_cast<char>(verdict.text.front() - 'a' + 'A');
    return verdict;
}

} // namespace calc
