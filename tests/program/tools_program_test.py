#!/usr/bin/python3
"""The Pente tab of the built program, used as a user does: real X clicks and keys (xdotool) on a
real display, once in the C locale (".") and once in the French one (","). Fields are found and
results read through the accessibility tree (AT-SPI) by the names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session), so that the program and this test share
an accessibility bus. Usage: slope_program_test.py PROGRAM; exit 77 when a tool is missing."""

import sys
import time
import unittest

import atspi_program
from atspi_program import text_of

PROGRAM = None


def Program(locale):
    """One running copy, its accessible tree, and the user's hands."""
    return atspi_program.Hands(PROGRAM, locale)


class SlopeTest(unittest.TestCase):

    def wait_for(self, read, expected):
        deadline = time.monotonic() + 5
        value = read()
        while value != expected and time.monotonic() < deadline:
            time.sleep(0.1)
            value = read()
        self.assertEqual(value, expected)

    def run_tab(self, locale, d):
        program = Program(locale)
        self.addCleanup(program.close)
        result = lambda caption: (lambda: program.result(caption).name)

        program.click(program.find("page tab", "Pente"))
        height = program.find("text", "Hauteur")
        self.assertEqual(height.description, "mm")
        grade = result("Pente")
        needed = result("Longueur nécessaire")
        self.assertEqual(grade(), "---")

        # The ramp: 40 mm over 200 cm, and the run 2 % needs.
        program.replace(height, "40")
        program.replace(program.find("text", "Longueur"), "2x00")
        self.wait_for(grade, f"2{d}00 % (20{d}0 ‰, 1 sur 50{d}0)")
        wanted = program.find("text", "Pente voulue")
        program.replace(wanted, "2")
        self.wait_for(needed, f"200{d}0 cm")
        # 35 mm over 95.2 cm, typed with the point key whatever the locale.
        program.replace(height, "35")
        length = program.find("text", "Longueur")
        program.replace(length, "95.2")
        self.wait_for(lambda: text_of(length), f"95{d}2")
        self.wait_for(grade, f"3{d}68 % (36{d}8 ‰, 1 sur 27{d}2)")

        # The helix, from the ramp's last field down the tab order.
        program.click(wanted)
        program.keys("Tab")
        program.type("53.05")
        self.wait_for(result("Longueur par tour"), f"333{d}3 cm")
        program.keys("Tab")
        program.type("100")
        self.wait_for(result("Pente de l'hélice"), f"3{d}00 % (30{d}0 ‰, 1 sur 33{d}3)")
        program.keys("Tab")
        program.type("3")
        self.wait_for(result("Rayon minimal"), f"53{d}1 cm")
        self.assertEqual(program.find("text", "Pente maximale").description, "%")

        # The clearance of the scale chosen on the first tab: HO, then N.
        self.assertEqual(program.result("Hauteur libre (NEM 102)").name, "HO\u00a0: 59 mm, 65 mm sous caténaire")
        program.click(program.find("page tab", "Échelle"))
        # From the distance field back to the scale list, two steps down.
        program.click(program.find("text", "Distance"))
        program.keys("shift+Tab", "Down", "Down")
        program.click(program.find("page tab", "Pente"))
        self.wait_for(result("Hauteur libre (NEM 102)"), "N\u00a0: 33 mm, 37 mm sous caténaire")

        # A bad wanted grade: one error box; the ramp keeps its texts, the helix still computes.
        program.replace(wanted, "1..")
        self.assertEqual(atspi_program.wait_for(lambda: program.error_boxes(), timeout=5), 1)
        time.sleep(0.3)
        self.assertEqual(grade(), f"3{d}68 % (36{d}8 ‰, 1 sur 27{d}2)")
        self.assertEqual(needed(), f"350{d}0 cm")  # from "1"
        program.replace(program.find("text", "Rayon"), "60.96")
        program.replace(program.find("text", "Hauteur par tour"), "101.6")
        self.wait_for(result("Pente de l'hélice"), f"2{d}65 % (26{d}5 ‰, 1 sur 37{d}7)")
        self.assertEqual(program.app.childCount, 1)
        self.assertEqual(program.process.poll(), None)

    def test_c_locale(self):
        self.run_tab("C.UTF-8", ".")

    def test_french_locale(self):
        self.run_tab("fr_FR.UTF-8", ",")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
