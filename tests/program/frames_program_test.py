#!/usr/bin/python3
"""The Vitesse frame (Échelle tab) and the Chaîne de LED frame (LEDs tab) of the built program,
used as a user does: real X clicks and keys (xdotool) on a real display, once with a locale that
writes "." and once with the French ",". Controls are found, and results read, through the
accessibility tree (AT-SPI) by the names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session), so that the program and this test share
an accessibility bus. Usage: frames_program_test.py PROGRAM; exit 77 when a tool is missing."""

import sys
import unittest

import atspi_program
from atspi_program import text_of

PROGRAM = None


def Program(locale):
    """One running copy, its accessible tree, and the user's hands."""
    return atspi_program.Hands(PROGRAM, locale)


class FramesTest(unittest.TestCase):

    def wait_for(self, read, expected):
        self.assertEqual(atspi_program.settled(read, expected), expected)

    def run_frames(self, locale, d):
        program = Program(locale)
        self.addCleanup(program.close)

        # Échelle tab, HO: 100 cm in 10 s stands for 31.32 km/h; at 80 km/h it takes 3.915 s.
        program.click(program.find("page tab", "Échelle"))
        distance = program.find("text", "Distance")
        time_field = program.find("text", "Temps")
        wanted = program.find("text", "Vitesse voulue")
        real_speed = lambda: program.result("Vitesse réelle").name
        time_for_distance = lambda: program.result("Temps pour la distance").name
        self.assertEqual(text_of(distance), "100")
        self.assertEqual(real_speed(), "---")

        program.replace(time_field, "10.0x")
        self.wait_for(lambda: text_of(time_field), f"10{d}0")
        self.wait_for(real_speed, f"31{d}3 km/h")
        self.assertEqual(time_for_distance(), "---")
        program.replace(wanted, "8x0")
        self.wait_for(lambda: text_of(wanted), "80")
        self.wait_for(time_for_distance, f"3{d}9 s")

        # Back from the distance to the scale list, two steps down to N (1/160).
        program.click(distance)
        program.keys("shift+Tab", "Down", "Down")
        self.wait_for(real_speed, f"57{d}6 km/h")
        self.wait_for(time_for_distance, f"7{d}2 s")
        program.replace(distance, "50")
        self.wait_for(real_speed, f"28{d}8 km/h")
        self.wait_for(time_for_distance, f"3{d}6 s")

        # LEDs tab: two red LEDs on 12 V take 3.4 V; 8.6 V over 430 Ω.
        program.click(program.find("page tab", "LEDs"))
        chain = program.find("panel", "Chaîne de LED")
        chain_resistor = lambda: program.result("Résistance conseillée", chain).name
        chain_current = lambda: program.result("Courant", chain).name
        self.wait_for(chain_resistor, f"430{d}0 Ω")
        self.assertEqual(chain_current(), f"20{d}0 mA")
        self.assertEqual(program.result("Résistance conseillée", chain).description,
                         f"Puissance dissipée\u00a0: 172{d}0 mW. Une résistance de 1/2 W suffit.")

        count = program.find("spin button", "Nombre en série")
        program.replace(count, "3")
        self.wait_for(chain_resistor, f"360{d}0 Ω")
        self.assertEqual(chain_current(), f"19{d}2 mA")
        # The single LED above keeps its own result.
        self.assertEqual(program.result("Résistance conseillée", outside=chain).name, f"560{d}0 Ω")

        # 3.5 V: too little for three red LEDs, 5.1 Ω for two.
        supply = program.find("text", "Tension")
        program.replace(supply, "3.5")
        self.wait_for(lambda: text_of(supply), f"3{d}5")
        self.wait_for(chain_resistor, "---")
        self.assertEqual(chain_current(), "Courant")  # empty: announced by its caption
        program.click(count)
        program.keys("Down")
        self.wait_for(chain_resistor, f"5{d}1 Ω")
        self.assertEqual(chain_current(), f"19{d}6 mA")
        self.assertEqual(program.process.poll(), None)

    def test_point_locale(self):
        self.run_frames("en_US.UTF-8", ".")

    def test_french_locale(self):
        self.run_frames("fr_FR.UTF-8", ",")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
