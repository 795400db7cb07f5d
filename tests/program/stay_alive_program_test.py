#!/usr/bin/python3
"""The "Stay-alive" tool of the built program, used as a user does: real X clicks and keys
(xdotool) on a real display, in the C locale (".") and the French one (","). The tool is chosen in
the list "Outil" of the "Outils" tab; fields are found and results read over the accessibility bus
(AT-SPI) by the names a screen reader announces.

Must run inside its own D-Bus session (dbus-run-session). Usage: stay_alive_program_test.py
PROGRAM; exit 77 when a tool is missing."""

import sys
import unittest

import atspi_program
import pyatspi
from atspi_program import labelled_by, walk

PROGRAM = None


def showing_list(program, accepts):
    for node in walk(program.window):
        if (node.getRoleName() == "combo box" and accepts(node)
                and node.getState().contains(pyatspi.STATE_SHOWING)):
            return node
    raise AssertionError("no such list on screen")


class StayAliveTest(unittest.TestCase):

    def pick(self, program, accepts, rows_down):
        """Opens a list with a click, goes to its first row, then down, and picks."""
        program.click(showing_list(program, accepts))
        program.keys("Home", *(["Down"] * rows_down), "Return")

    def run_tool(self, locale, d):
        program = atspi_program.Hands(PROGRAM, locale)
        self.addCleanup(program.close)
        settled = lambda caption, expected: self.assertEqual(
            atspi_program.settled(lambda: program.result(caption).name, expected), expected)
        tools = lambda node: "Outil" in labelled_by(node)

        program.click(program.find("page tab", "Outils"))
        self.pick(program, tools, 3)
        self.assertEqual(atspi_program.settled(lambda: showing_list(program, tools).name, "Stay-alive"),
                         "Stay-alive")
        track = atspi_program.wait_for(lambda: self._shown(program, "text", "Tension de la voie"), timeout=5)
        self.assertTrue(track, "the page did not show")
        self.assertTrue(track.description.startswith("V, crête du signal DCC"), track.description)
        self.assertEqual(program.result("Avis").name, "---")

        # The first worked example, field after field with Tab, the decimals with the point key.
        program.replace(track, "14")
        for value in ("150", "7", "2200"):
            program.keys("Tab")
            program.type(value)
        program.keys("Tab", "Tab", "Tab")  # past the unit and the count lists
        program.type("25")
        program.keys("Tab")
        program.type("100")
        settled("Puissance de crête", f"1{d}6 W")
        shown = {caption: program.result(caption).name for caption in (
            "Tension de charge", "Capacité totale", "Autonomie", "Charge", "Tension par élément", "Avis")}
        self.assertEqual(shown, {
            "Tension de charge": f"12{d}60 V",
            "Capacité totale": f"2{d}2 mF",
            "Autonomie": f"71{d}9 ms (57{d}1 ms à puissance constante)",
            "Charge": f"126{d}0 mA au plus, 99 % en 1{d}0 s",
            "Tension par élément": f"12{d}60 V (25 V nominale)",
            "Avis": "Conforme",
        })

        # Six cells of 1 F, 2.7 V: farads from the unit list, six from the count list.
        self.pick(program, lambda node: node.description == "Unité de la capacité d'un élément", 1)
        program.replace(program.find("text", "Capacité"), "1")
        program.replace(program.find("text", "Tension nominale"), "2.7")
        self.pick(program, lambda node: "Éléments en série" in labelled_by(node), 5)
        settled("Capacité totale", f"166{d}7 mF")
        settled("Autonomie", f"5{d}4 s (4{d}3 s à puissance constante)")
        settled("Charge", f"126{d}0 mA au plus, 99 % en 76{d}8 s")
        settled("Tension par élément", f"2{d}10 V (2{d}7 V nominale)")
        settled("Avis", "Conforme")
        # Five cells: each above 90 % of its rating.
        self.pick(program, lambda node: "Éléments en série" in labelled_by(node), 4)
        settled("Tension par élément", f"2{d}52 V (2{d}7 V nominale)")
        settled("Avis", "Réserve conforme ; tension des éléments au-dessus de 90 % de leur tension nominale")
        # A decoder that needs more than the reserve gives.
        program.replace(program.find("text", "Tension minimale"), "12")
        settled("Autonomie", "aucune")
        settled("Avis", "Tension minimale au-dessus de la tension de la réserve ; tension des éléments "
                        "au-dessus de 90 % de leur tension nominale")

        # A bad consumption is told on the page, in no box; what needs it shows "---" meanwhile.
        program.replace(program.find("text", "Tension minimale"), "7")
        settled("Autonomie", f"6{d}5 s (5{d}2 s à puissance constante)")
        program.replace(program.find("text", "Consommation"), "1..")
        told = f"«\u00a01{d}{d}\u00a0» n'est pas un nombre\u00a0: Consommation"
        self.assertTrue(atspi_program.wait_for(lambda: self._shown(program, "label", told), timeout=5), told)
        settled("Autonomie", "---")
        settled("Tension de charge", f"12{d}60 V")
        program.keys("BackSpace", "BackSpace")
        program.type("50")
        settled("Autonomie", f"6{d}5 s (5{d}2 s à puissance constante)")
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
