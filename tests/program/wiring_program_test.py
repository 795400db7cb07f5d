#!/usr/bin/python3
"""The "Câblage" tool of the built program, used as a user does: real X clicks and keys (xdotool)
on a real display, once in the C locale (".") and once in the French one (","). The tool is chosen
in the tool list of the "Outils" tab; fields are found and results read through the accessibility tree
(AT-SPI) by the names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session), so that the program and this test share
an accessibility bus. Usage: wiring_program_test.py PROGRAM; exit 77 when a tool is missing."""

import sys
import unittest

import atspi_program
import pyatspi
from atspi_program import labelled_by, text_of, walk

PROGRAM = None


class WiringTest(unittest.TestCase):

    def wait_for(self, read, expected):
        self.assertEqual(atspi_program.settled(read, expected), expected)

    @staticmethod
    def list_labelled(program, caption):
        for node in walk(program.window):
            if (node.getRoleName() == "combo box" and caption in labelled_by(node)
                    and node.getState().contains(pyatspi.STATE_SHOWING)):
                return node
        raise AssertionError(f"no list labelled {caption!r} on screen")

    def section_list(self, program):
        return self.list_labelled(program, "Section")

    def pick(self, program, caption, rows_down):
        """Opens a list with a click, goes to its first row, then down, and picks."""
        program.click(self.list_labelled(program, caption))
        program.keys("Home", *(["Down"] * rows_down), "Return")

    def run_tool(self, locale, d):
        program = atspi_program.Hands(PROGRAM, locale)
        self.addCleanup(program.close)
        result = lambda caption: (lambda: program.result(caption).name)

        program.click(program.find("page tab", "Outils"))
        # The third tool of the list.
        self.pick(program, "Outil", 2)
        self.wait_for(lambda: self.list_labelled(program, "Outil").name, "Câblage")
        length = atspi_program.wait_for(lambda: self._field(program, "Longueur aller"), timeout=5)
        self.assertTrue(length, "the page did not show")
        self.assertTrue(length.description.startswith(
            "m, de la centrale ou du booster au feeder le plus éloigné. Hors calcul"), length.description)
        self.assertEqual(self.section_list(program).name, "1,5 mm²")
        self.assertEqual(result("Résistance de la boucle")(), "---")

        # The worked example, the decimal typed with the point key whatever the locale; a letter
        # is dropped.
        program.replace(length, "1x0")
        self.wait_for(result("Résistance de la boucle"), f"0{d}230 Ω")
        program.keys("Tab")
        program.type("5")
        self.wait_for(result("Chute de tension"), f"1{d}15 V")
        program.keys("Tab")
        program.type("15")
        self.wait_for(result("Chute de tension"), f"1{d}15 V (7{d}7 %)")
        program.keys("Tab")
        program.type("0.5")
        self.wait_for(lambda: text_of(program.find("text", "Chute admise")), f"0{d}5")
        self.wait_for(result("Longueur pour la chute admise"), f"4{d}3 m")
        self.wait_for(result("Section pour la chute admise"), f"3{d}45 mm² (4 mm², AWG 10)")
        self.wait_for(result("Court-circuit au bout"), f"65{d}2 A")
        program.keys("Tab")
        program.type("5")
        self.wait_for(result("Avis"),
                      "Chute de tension au-dessus de la chute admise ; coupure au court-circuit conforme")

        # Other sizes from the list: 2.5 mm², then AWG 14.
        self.pick(program, "Section", 7)
        self.wait_for(lambda: self.section_list(program).name, "2,5 mm²")
        self.wait_for(result("Résistance de la boucle"), f"0{d}138 Ω")
        self.wait_for(result("Chute de tension"), f"0{d}69 V (4{d}6 %)")
        self.pick(program, "Section", 13)
        self.wait_for(lambda: self.section_list(program).name, "AWG 14")
        self.wait_for(result("Résistance de la boucle"), f"0{d}166 Ω")
        self.wait_for(result("Longueur pour la chute admise"), f"6{d}0 m")

        # A bad voltage: no box; the page's line names the text and the field, and what needs the
        # voltage waits for it.
        voltage = program.find("text", "Tension")
        program.click(voltage)
        program.keys("End")
        program.type("..")
        nbsp = "\u00a0"
        told = f"«{nbsp}15{d}{d}{nbsp}» n'est pas un nombre{nbsp}: Tension"
        self.assertTrue(atspi_program.wait_for(lambda: program.shows_label(told), timeout=5))
        self.wait_for(result("Chute de tension"), f"0{d}83 V")
        self.wait_for(result("Court-circuit au bout"), "---")
        # A box would have opened while the key that made the line was handled.
        self.assertEqual(program.error_boxes(), 0)
        # One key mends it: the line goes.
        program.keys("BackSpace")
        self.wait_for(result("Chute de tension"), f"0{d}83 V (5{d}5 %)")
        self.assertFalse(program.shows_label(told))
        program.replace(length, "20")
        self.wait_for(result("Section pour la chute admise"), f"6{d}90 mm² (au-delà de 4 mm², au-delà de AWG 10)")
        self.assertEqual(program.app.childCount, 1)
        self.assertEqual(program.process.poll(), None)

    @staticmethod
    def _field(program, name):
        try:
            return program.find("text", name)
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
