#!/usr/bin/python3
"""The built program for a user who needs larger text or the keyboard: started with a larger font
(high-DPI scaling off, fonts at 144 dots per inch, as a desktop's font setting gives), its window
grows and every tab caption shows whole and opens with a click; from a list, the tab keys change
the tab and leave the list as it was. Real X clicks and keys (xdotool), controls found through the
accessibility tree (AT-SPI).

Must run inside its own D-Bus session (dbus-run-session). Usage: legibility_program_test.py
PROGRAM; exit 77 when a tool is missing."""

import os
import sys
import time
import unittest

import atspi_program
from atspi_program import pyatspi, walk

PROGRAM = None
LARGE_FONT = {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "144"}


def start(extra_environment):
    """One copy in the French locale, with extra variables in its environment."""
    saved = dict(os.environ)
    os.environ.update(extra_environment)
    try:
        return atspi_program.Program(PROGRAM, "fr_FR.UTF-8")
    finally:
        os.environ.clear()
        os.environ.update(saved)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    return (inner.x >= outer.x and inner.y >= outer.y and inner.x + inner.width <= outer.x + outer.width
            and inner.y + inner.height <= outer.y + outer.height)


def nodes(program, role):
    return [node for node in walk(program.window) if node.getRoleName() == role]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def selected_tab(program):
    """The caption of the open tab, which names the tab bar."""
    return [bar.name for bar in nodes(program, "page tab list")]


def wait_for_tab(program, caption):
    atspi_program.wait_for(lambda: selected_tab(program) == [caption], timeout=5)
    return selected_tab(program)


class LegibilityProgramTest(unittest.TestCase):

    def program(self, extra_environment):
        program = start(extra_environment)
        self.addCleanup(program.close)
        return program

    def test_larger_font_grows_window_and_shows_every_tab(self):
        normal = self.program({})
        normal_size = extents(normal.window)
        captions = [tab.name for tab in nodes(normal, "page tab")]
        normal.close()

        large = self.program(LARGE_FONT)
        size = extents(large.window)
        self.assertGreaterEqual(size.width, normal_size.width * 1.4, (size.width, normal_size.width))
        self.assertGreaterEqual(size.height, normal_size.height * 1.4, (size.height, normal_size.height))
        self.assertEqual([tab.name for tab in nodes(large, "page tab")], captions)
        self.assertIn("Régulateurs", captions)

        (bar,) = nodes(large, "page tab list")
        # No scroll arrows: the bar holds every tab whole.
        arrows = [child.name for child in bar if child is not None
                  and child.getRoleName() != "page tab" and showing(child)]
        self.assertEqual(arrows, [])
        for tab in nodes(large, "page tab"):
            self.assertTrue(inside(extents(tab), extents(bar)), tab.name)
        # Each caption is where a user clicks it.
        for caption in reversed(captions):
            (tab,) = [t for t in nodes(large, "page tab") if t.name == caption]
            atspi_program.click(tab)
            self.assertEqual(wait_for_tab(large, caption), [caption])
        self.assertEqual(large.error_boxes(), 0)

    def test_tab_keys_from_a_list(self):
        program = self.program(LARGE_FONT)
        (code_tab,) = [t for t in nodes(program, "page tab") if t.name == "Code de rail"]
        atspi_program.click(code_tab)
        self.assertEqual(wait_for_tab(program, "Code de rail"), ["Code de rail"])
        # The rail-code list, the tab's one control, is named by the item it shows.
        (code,) = [n for n in nodes(program, "combo box") if showing(n)]
        shown = code.name
        self.assertEqual(shown, "100")
        # A click opens the list; Escape closes it and leaves the focus in it.
        atspi_program.click(code)
        time.sleep(0.3)
        atspi_program.xdotool("key", "Escape")
        time.sleep(0.3)
        self.assertTrue(code.getState().contains(pyatspi.STATE_FOCUSED))

        steps = [("ctrl+Next", "LEDs"), ("ctrl+Prior", "Code de rail"), ("ctrl+Tab", "LEDs"),
                 ("ctrl+shift+Tab", "Code de rail"), ("ctrl+Prior", "Échelle")]
        for keys, caption in steps:
            atspi_program.xdotool("key", keys)
            self.assertEqual(wait_for_tab(program, caption), [caption], keys)
        # The list kept its item.
        self.assertEqual(code.name, shown)
        self.assertEqual(program.error_boxes(), 0)

    def test_tool_pages_fit_at_larger_font(self):
        program = self.program(LARGE_FONT)
        (tab,) = [t for t in nodes(program, "page tab") if t.name == "Outils"]
        atspi_program.click(tab)
        self.assertEqual(wait_for_tab(program, "Outils"), ["Outils"])
        window = extents(program.window)
        (quit_button,) = [n for n in nodes(program, "push button") if n.name == "Quitter"]
        tab_bottom = extents(quit_button).y
        # The tab opened with the focus in its list; the arrow shows each tool's page in turn.
        (tools,) = [n for n in nodes(program, "combo box") if showing(n)]
        for caption, field in (("Rampe", "Pente voulue"), ("Hélice", "Hauteur à franchir")):
            if tools.name != caption:
                atspi_program.xdotool("key", "Down")
            self.assertTrue(atspi_program.wait_for(
                lambda: any(n.name == field and showing(n) for n in nodes(program, "text")), timeout=5), caption)
            # Every field and caption of the page lies inside the tab, above the buttons.
            shown = [n for role in ("text", "label") for n in nodes(program, role) if showing(n)]
            self.assertGreater(len(shown), 5)
            for node in shown:
                box = extents(node)
                self.assertTrue(inside(box, window), (caption, node.name))
                self.assertLessEqual(box.y + box.height, tab_bottom, (caption, node.name))
        self.assertEqual(program.error_boxes(), 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
