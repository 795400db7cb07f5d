/*
 * Checks how separate check results are joined into one verdict, a text and a state. The text is
 * "Conforme" if all the checks pass and "---" if none was made; otherwise it names each check in
 * the order given. The state is decided apart from that order: a failure comes first, then a check
 * not made.
 */
#include "calculators/verdict.h"

#include <gtest/gtest.h>

#include <vector>

namespace calc {
namespace {

using enum CheckOutcome;

TEST(Verdict, NamesEveryCheckUnlessAllPassOrNoneWasMade)
{
    struct Case {
        std::vector<Check> checks;
        const char* text;
        VerdictState state;
    };
    // The phrases begin in lower case because they may follow a " ; "; the joined text raises the
    // first letter of the whole.
    const Check gradeOk{Passes, "pente conforme"};
    const Check gradeFails{Fails, "pente en courbe au-dessus du maximum"};
    const Check gradeNotMade{NotMade, "pente non vérifiée"};
    const Check heightOk{Passes, "hauteur libre conforme"};
    const Check heightFails{Fails, "hauteur libre nulle ou négative"};
    const Check heightNotMade{NotMade, "hauteur libre non vérifiée"};
    const Case cases[] = {
        {{gradeOk, heightOk}, "Conforme", VerdictState::Conforms},
        {{gradeNotMade, heightNotMade}, "---", VerdictState::NoCheck},
        {{gradeFails, heightOk},
         "Pente en courbe au-dessus du maximum ; hauteur libre conforme",
         VerdictState::Fails},
        {{gradeOk, heightFails}, "Pente conforme ; hauteur libre nulle ou négative", VerdictState::Fails},
        {{gradeNotMade, heightOk}, "Pente non vérifiée ; hauteur libre conforme", VerdictState::Unverified},
        {{gradeOk, heightNotMade}, "Pente conforme ; hauteur libre non vérifiée", VerdictState::Unverified},
        // A failure outranks a check not made in the colour, never in the words.
        {{gradeNotMade, heightFails},
         "Pente non vérifiée ; hauteur libre nulle ou négative",
         VerdictState::Fails},
        {{gradeOk}, "Conforme", VerdictState::Conforms},
        {{}, "---", VerdictState::NoCheck},
    };
    // The empty list matters here: "all pass" holds for it too, yet it must give "---" and
    // NoCheck.
    for (const Case& c : cases) {
        const Verdict verdict = JoinChecks(c.checks);
        EXPECT_EQ(verdict.text, c.text);
        EXPECT_EQ(verdict.state, c.state) << c.text;
    }
}

} // namespace
} // namespace calc
