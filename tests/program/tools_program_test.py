#!/usr/bin/python3
"""The "Outils" tab of the built program, used as a user does: real X clicks and keys (xdotool) on
a real display, once in the C locale (".") and once in the French one (","). Each tool is chosen
from the list, fields are found and results read through the accessibility tree (AT-SPI) by the
names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session), so that the program and this test share
an accessibility bus. Usage: tools_program_test.py PROGRAM; exit 77 when a tool is missing."""

import sys
import time
import unittest

import atspi_program
from atspi_program import text_of

PROGRAM = None


def Program(locale):
    """One running copy, its accessible tree, and the user's hands."""
    return atspi_program.Hands(PROGRAM, locale)


class ToolsTest(unittest.TestCase):

    def wait_for(self, read, expected):
        self.assertEqual(atspi_program.settled(read, expected), expected)

    def result_reader(self, program):
        """The value shown beside a caption, read again at each call (a page built later appears
        in the tree when it is first shown)."""
        def read(caption):
            try:
                return program.result(caption).name
            except AssertionError:
                return None
        return lambda caption: (lambda: read(caption))

    def run_tab(self, locale, d):
        program = Program(locale)
        self.addCleanup(program.close)
        result = self.result_reader(program)
        nbsp = "\u00a0"

        # The tab opens on the ramp; the list takes the focus first.
        program.click(program.find("page tab", "Outils"))
        height = atspi_program.wait_for(lambda: self.showing(program, "text", "Hauteur"), timeout=5)
        self.assertTrue(height, "the ramp page did not show")
        self.assertEqual(height.description, "mm")
        program.replace(height, "40")
        program.replace(program.find("text", "Longueur"), "2x00")
        self.wait_for(result("Pente"), f"2{d}00 % (20{d}0 ‰, 1 sur 50{d}0)")
        program.replace(program.find("text", "Pente voulue"), "2.5")
        self.wait_for(result("Longueur nécessaire"), f"160{d}0 cm")

        # The helix: Shift+Tab from the ramp's first field back to the list, an arrow to the next
        # tool, then Tab down its fields typing the worked example.
        program.click(program.find("text", "Hauteur"))
        program.keys("shift+Tab", "Down")
        radius = atspi_program.wait_for(lambda: self.showing(program, "text", "Rayon"), timeout=5)
        self.assertTrue(radius, "the helix page did not show")
        self.assertEqual(radius.description, "cm, à l'axe de la voie")
        for value in ("45", "90", "3", "15", "300"):
            program.keys("Tab")
            program.type(value)
        self.wait_for(lambda: text_of(program.find("text", "Hauteur à franchir")), "300")
        self.wait_for(result("Avis"), "Pente au-dessus du maximum")
        shown = {caption: result(caption)() for caption in (
            "Longueur par tour", "Pente de l'hélice", "Pente en courbe", "Rayon pour la pente maximale",
            "Hauteur libre", "Tours", "Longueur totale")}
        self.assertEqual(shown, {
            "Longueur par tour": f"282{d}7 cm",
            "Pente de l'hélice": f"3{d}18 % (31{d}8 ‰, 1 sur 31{d}4)",
            "Pente en courbe": f"4{d}99 %",
            "Rayon pour la pente maximale": f"47{d}7 cm",
            "Hauteur libre": f"75{d}0 mm (HO{nbsp}: 59 mm, 65 mm sous caténaire)",
            "Tours": f"3{d}3",
            "Longueur totale": f"9{d}42 m",
        })
        # 60 mm per turn keeps the grade but leaves too little room above the track.
        program.replace(program.find("text", "Hauteur par tour"), "60")
        self.wait_for(result("Pente de l'hélice"), f"2{d}12 % (21{d}2 ‰, 1 sur 47{d}1)")
        self.wait_for(result("Avis"), f"Hauteur libre insuffisante{nbsp}: il manque 14{d}0 mm")

        # In N the same helix has room enough: the scale list of the first tab, two steps down.
        program.click(program.find("page tab", "Échelle"))
        program.click(program.find("text", "Distance"))
        program.keys("shift+Tab", "Down", "Down")
        program.click(program.find("page tab", "Outils"))
        self.wait_for(result("Hauteur libre"), f"45{d}0 mm (N{nbsp}: 33 mm, 37 mm sous caténaire)")
        self.wait_for(result("Avis"), "Conforme")

        # A bad text: one error box; the page keeps its texts.
        program.replace(program.find("text", "Épaisseur voie et plateau"), "1..")
        self.assertEqual(atspi_program.wait_for(lambda: program.error_boxes(), timeout=5), 1)
        time.sleep(0.3)
        self.assertEqual(result("Avis")(), "Conforme")

        # Back to the ramp: its page kept what was typed.
        program.click(program.find("combo box", "Hélice"))
        program.keys("Up", "Return")
        self.wait_for(result("Pente"), f"2{d}00 % (20{d}0 ‰, 1 sur 50{d}0)")
        self.assertEqual(program.app.childCount, 1)
        self.assertEqual(program.process.poll(), None)

    @staticmethod
    def showing(program, role, name):
        try:
            return program.find(role, name)
        except AssertionError:
            return None

    def test_c_locale(self):
        self.run_tab("C.UTF-8", ".")

    def test_french_locale(self):
        self.run_tab("fr_FR.UTF-8", ",")


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
