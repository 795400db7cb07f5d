#!/usr/bin/python3
"""The "Outils" tab of the built program, used as a user does: real X clicks and keys (xdotool) on
a real display, once in the C locale (".") and once in the French one (","). Each tool is chosen
from the list, fields are found and results read through the accessibility tree (AT-SPI) by the
names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session), so that the program and this test share
an accessibility bus. Usage: tools_program_test.py PROGRAM; exit 77 when a tool is missing."""

import sys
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
        for value in ("45", "80", "3", "15", "380"):
            program.keys("Tab")
            program.type(value)
        self.wait_for(lambda: text_of(program.find("text", "Hauteur à franchir")), "380")
        self.wait_for(result("Avis"), "Pente en courbe au-dessus du maximum ; hauteur libre conforme")
        shown = {caption: result(caption)() for caption in (
            "Longueur par tour", "Pente de l'hélice", "Pente en courbe", "Rayon minimal",
            "Hauteur libre", "Tours", "Tours entiers", "Longueur totale")}
        self.assertEqual(shown, {
            "Longueur par tour": f"282{d}7 cm",
            "Pente de l'hélice": f"2{d}83 % (28{d}3 ‰, 1 sur 35{d}3)",
            "Pente en courbe": f"4{d}64 %",
            "Rayon minimal": f"69{d}6 cm (42{d}5 cm sans la courbe)",
            "Hauteur libre": f"65{d}0 mm (HO{nbsp}: 59 mm, 65 mm sous caténaire)",
            "Tours": f"4{d}75",
            "Tours entiers": f"5 tours de 76{d}0 mm",
            "Longueur totale": f"13{d}43 m",
        })
        # 70 cm and 70 mm per turn keep the grade in the curve but leave too little room above the
        # track, less still under catenary.
        program.replace(program.find("text", "Rayon"), "70")
        program.replace(program.find("text", "Hauteur par tour"), "70")
        self.wait_for(result("Tours entiers"), f"6 tours de 63{d}3 mm")
        self.wait_for(result("Avis"), f"Pente conforme ; hauteur libre insuffisante{nbsp}: il manque 4{d}0 mm")
        catenary = program.find("check box", "Caténaire")
        program.click(catenary)
        self.wait_for(result("Avis"), f"Pente conforme ; hauteur libre insuffisante{nbsp}: il manque 10{d}0 mm")

        # In N the same helix has room enough: the scale list of the first tab, two steps down.
        program.click(program.find("page tab", "Échelle"))
        program.click(program.find("text", "Distance"))
        program.keys("shift+Tab", "Down", "Down")
        program.click(program.find("page tab", "Outils"))
        self.wait_for(result("Hauteur libre"), f"55{d}0 mm (N{nbsp}: 33 mm, 37 mm sous caténaire)")
        self.wait_for(result("Avis"), "Conforme")

        # A bad text: no box; the page's line names the text and the field, the free height waits.
        program.replace(program.find("text", "Épaisseur voie et plateau"), "1..")
        told = f"«{nbsp}1{d}{d}{nbsp}» n'est pas un nombre{nbsp}: Épaisseur voie et plateau"
        self.assertTrue(atspi_program.wait_for(lambda: program.shows_label(told), timeout=5))
        self.wait_for(result("Hauteur libre"), "---")
        self.wait_for(result("Avis"), "Pente conforme ; hauteur libre non vérifiée")
        # A box would have opened while the key that made the line was handled.
        self.assertEqual(program.error_boxes(), 0)
        # Mended: the line goes, the verdict comes back.
        program.replace(program.find("text", "Épaisseur voie et plateau"), "15")
        self.wait_for(result("Avis"), "Conforme")
        self.assertFalse(program.shows_label(told))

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
