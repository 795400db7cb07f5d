#!/usr/bin/python3
"""The "Aiguillage" tool of the built program, used as a user does: real X clicks and keys
(xdotool) on a real display, in the C locale (".") and the French one (","). The tool is reached
from the list "Outil" of the "Outils" tab with the arrow keys; the field is found and the results
read over the accessibility bus (AT-SPI) by the names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session). Usage: turnout_program_test.py PROGRAM;
exit 77 when a tool is missing."""

import sys
import unittest

import atspi_program
from atspi_program import text_of

PROGRAM = None

# The value typed, how many rows down the list "Donnée" it is, and the three results.
WORKED_EXAMPLES = [
    ("4", 0, ("14{d}2500° (14° 15′ 0″)", "# 4{d}00", "1:3{d}94")),
    ("6", 0, ("9{d}5273° (9° 31′ 38″)", "# 6{d}00", "1:5{d}96")),
    ("9", 1, ("6{d}3402° (6° 20′ 25″)", "# 9{d}03", "1:9{d}00")),
    ("7.5", 1, ("7{d}5946° (7° 35′ 41″)", "# 7{d}53", "1:7{d}50")),
    ("15", 2, ("15{d}0000° (15° 0′ 0″)", "# 3{d}80", "1:3{d}73")),
    ("90", 2, ("---", "---", "---")),
]


class TurnoutTest(unittest.TestCase):

    def run_tool(self, locale, d):
        program = atspi_program.Hands(PROGRAM, locale)
        self.addCleanup(program.close)
        results = lambda: tuple(program.result(caption).name for caption in ("Angle", "Numéro NMRA", "Tangente"))

        # The tab opens on the first tool with the focus in the list: four steps down.
        program.click(program.find("page tab", "Outils"))
        program.click(program.find("text", "Hauteur"))
        program.keys("shift+Tab", "Down", "Down", "Down", "Down")
        value = atspi_program.wait_for(lambda: self._shown(program, "text", "Valeur"), timeout=5)
        self.assertTrue(value, "the page did not show")
        self.assertIn("ne sont pas le même aiguillage", value.description)
        given = program.find("combo box", "Numéro NMRA (#N)")
        self.assertEqual(results(), ("---", "---", "---"))

        for typed, row, expected in WORKED_EXAMPLES:
            # The list "Donnée" is one Tab after the field; the arrows choose in it.
            program.replace(value, typed)
            self.assertEqual(atspi_program.settled(lambda: text_of(value), typed.replace(".", d)),
                             typed.replace(".", d))
            program.keys("Tab", "Home", *(["Down"] * row))
            want = tuple(text.format(d=d) for text in expected)
            self.assertEqual(atspi_program.settled(results, want), want, typed)
        self.assertEqual(given.name, "Angle (°)")

        # A bad text is told on the page, in no box: a line below the results, which go back to
        # "---" until the text reads.
        program.replace(value, "1..")
        told = f"«\u00a01{d}{d}\u00a0» n'est pas un nombre\u00a0: Valeur"
        self.assertTrue(atspi_program.wait_for(lambda: self._shown(program, "label", told), timeout=5), told)
        self.assertEqual(atspi_program.settled(results, ("---", "---", "---")), ("---", "---", "---"))
        program.keys("BackSpace")
        want = (f"1{d}0000° (1° 0′ 0″)", f"# 57{d}29", f"1:57{d}29")
        self.assertEqual(atspi_program.settled(results, want), want)
        self.assertEqual(program.app.childCount, 1)
        self.assertEqual(program.process.poll(), None)

    @staticmethod
    def _shown(program, role, name):
        """The control on screen, or None while it is not."""
        try:
            return program.find(role, name)
        except AssertionError:
            return None

    def test_c_locale(self):
        self.run_tool("C.UTF-8", ".")

    def test_french_locale(self):
        self.run_tool("fr_FR.UTF-8", ",")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
