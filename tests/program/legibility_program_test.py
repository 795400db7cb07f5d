#!/usr/bin/python3
"""The built program for a user who needs larger text or the keyboard: started with a larger font
(high-DPI scaling off, fonts at 144 dots per inch, as a desktop's font setting gives), its window
grows and every tab caption shows whole and opens with a click; from a list, the tab keys change
the tab and leave the list as it was. Under the qt6ct platform theme (its default configuration and
its "darker" scheme) every tab caption is drawn whole, as wide as without it; at 400 dots per inch
the window stays on the screen and every tab and button can still be reached; Ctrl+Q quits. Real X
clicks and keys (xdotool), controls found through the accessibility tree (AT-SPI), captions measured
in the screen's pixels (ImageMagick's import).

Must run inside its own D-Bus session (dbus-run-session). Usage: legibility_program_test.py
PROGRAM; exit 77 when a tool is missing."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import atspi_program
from atspi_program import pyatspi, walk

PROGRAM = None
LARGE_FONT = {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "144"}
# The font the layout was drawn for, which is also what Qt gives without a platform theme here.
QT6CT_FONT = '"DejaVu Sans,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"'
DARKER_SCHEME = "/usr/share/qt6ct/colors/darker.conf"


def qt6ct_installed():
    return bool(glob.glob("/usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so"))


def qt6ct(scheme, folder):
    """The variables that give the program qt6ct as its platform theme, configured in `folder`:
    the default configuration with DejaVu Sans 9, or with the "darker" colour scheme as well."""
    os.makedirs(os.path.join(folder, "qt6ct"), exist_ok=True)
    configuration = f"[Fonts]\ngeneral={QT6CT_FONT}\nfixed={QT6CT_FONT}\n"
    if scheme == "darker":
        configuration = (f"[Appearance]\ncolor_scheme_path={DARKER_SCHEME}\ncustom_palette=true\n"
                         + configuration)
    with open(os.path.join(folder, "qt6ct", "qt6ct.conf"), "w", encoding="utf-8") as file:
        file.write(configuration)
    return {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": folder}


def screen_pixels(box):
    """The screen's pixels in box (x, y, width, height) as rows of (r, g, b)."""
    x, y, width, height = box
    ppm = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                          "-depth", "8", "ppm:-"], check=True, stdout=subprocess.PIPE).stdout
    # P6 header: magic, width, height, maximum, each followed by one blank.
    fields = ppm.split(maxsplit=4)
    data = fields[4]
    width, height = int(fields[1]), int(fields[2])
    return [[tuple(data[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
            for row in range(height)]


def drawn_pixels(box, timeout=10.0):
    """The screen's pixels in box once they are drawn: two captures in a row alike, and not one
    plain colour (a window not drawn yet). Fails after `timeout` seconds."""
    previous = None
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pixels = screen_pixels(box)
        if pixels == previous and len({pixel for row in pixels for pixel in row}) > 1:
            return pixels
        previous = pixels
        time.sleep(0.05)
    raise AssertionError(f"the screen at {box} was not drawn still within {timeout} s")


def caption_ink(tab):
    """How many pixel columns the caption of a tab covers: columns where a pixel of the caption's
    rows stands apart from the colour most of its row has (the tab's face)."""
    box = extents(tab)
    # The caption's rows, away from the tab's borders.
    top, bottom = box.y + box.height // 5, box.y + box.height * 4 // 5
    rows = drawn_pixels((box.x + 2, top, box.width - 4, bottom - top))
    inked = set()
    for row in rows:
        face = max(set(row), key=row.count)
        for column, pixel in enumerate(row):
            if sum(abs(a - b) for a, b in zip(pixel, face)) > 120:
                inked.add(column)
    return max(inked) - min(inked) + 1 if inked else 0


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
        # A click opens the list (click() waits for its popup); Escape closes it and leaves the
        # focus in it.
        atspi_program.click(code)
        atspi_program.xdotool("key", "Escape")
        self.assertTrue(atspi_program.wait_for(lambda: not code.getState().contains(pyatspi.STATE_EXPANDED)),
                        "Escape did not close the list")
        self.assertTrue(atspi_program.wait_for(lambda: code.getState().contains(pyatspi.STATE_FOCUSED)),
                        "the focus left the list")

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

    def captions_ink(self, extra_environment):
        program = self.program(extra_environment)
        ink = {tab.name: caption_ink(tab) for tab in nodes(program, "page tab")}
        program.close()
        return ink

    def test_qt6ct_draws_every_caption_whole(self):
        if not qt6ct_installed() or shutil.which("import") is None:
            self.skipTest("needs qt6ct and ImageMagick (scripts/setup.sh installs them)")
        for dpi in ("96", "144"):
            fonts = {"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": dpi}
            # Without a platform theme the captions are known to show whole: the same font must
            # cover the same columns under qt6ct.
            whole = self.captions_ink(dict(fonts, QT_QPA_PLATFORMTHEME=""))
            self.assertIn("Régulateurs", whole)
            self.assertTrue(all(width > 10 for width in whole.values()), whole)
            for scheme in ("default", "darker"):
                with tempfile.TemporaryDirectory() as folder:
                    shown = self.captions_ink(dict(fonts, **qt6ct(scheme, folder)))
                for caption, width in whole.items():
                    self.assertLessEqual(abs(shown[caption] - width), 2,
                                         f"{caption} at {dpi} dpi, qt6ct {scheme}: {shown[caption]} columns, "
                                         f"{width} without qt6ct")

    def test_huge_font_window_stays_on_screen(self):
        program = self.program({"QT_ENABLE_HIGHDPI_SCALING": "0", "QT_FONT_DPI": "400"})
        screen_width, screen_height = map(int, subprocess.run(
            ["xdotool", "getdisplaygeometry"], check=True, stdout=subprocess.PIPE, text=True).stdout.split())
        window = extents(program.window)
        self.assertGreaterEqual(window.x, 0)
        self.assertGreaterEqual(window.y, 0)
        self.assertLessEqual(window.x + window.width, screen_width, (window.x, window.width))
        self.assertLessEqual(window.y + window.height, screen_height, (window.y, window.height))

        # Every tab: brought into sight by the tab keys, and opened by a click where it shows.
        captions = [tab.name for tab in nodes(program, "page tab")]
        self.assertIn("Régulateurs", captions)
        atspi_program.click([t for t in nodes(program, "page tab") if t.name == captions[0]][0])
        for index, caption in enumerate(captions):
            if index:
                atspi_program.xdotool("key", "ctrl+Next")
            self.assertEqual(wait_for_tab(program, caption), [caption])
            (tab,) = [t for t in nodes(program, "page tab") if t.name == caption]
            self.assertTrue(atspi_program.wait_for(lambda: inside(extents(tab), extents(program.window))),
                            (caption, str(extents(tab)), str(extents(program.window))))
        for caption in captions[-2::-1]:
            (tab,) = [t for t in nodes(program, "page tab") if t.name == caption]
            if inside(extents(tab), extents(program.window)):
                atspi_program.click(tab)
                self.assertEqual(wait_for_tab(program, caption), [caption])

        # The buttons under the tabs: Tab brings each into sight, and it works from there. Each Tab
        # is followed until the focus has left the control that held it.
        focusable = [n for n in walk(program.window) if n.getState().contains(pyatspi.STATE_FOCUSABLE)]

        def focused():
            return next((n for n in focusable if n.getState().contains(pyatspi.STATE_FOCUSED)), None)

        for caption in ("À propos...", "Quitter"):
            (button,) = [b for b in nodes(program, "push button") if b.name == caption]
            holder = atspi_program.wait_for(focused)
            self.assertIsNotNone(holder, "no control has the focus")
            for _ in range(60):
                if holder == button:
                    break
                atspi_program.xdotool("key", "Tab")
                self.assertTrue(atspi_program.wait_for(lambda: focused() not in (None, holder)),
                                f"Tab did not move the focus from {holder.getRoleName()} {holder.name!r}")
                holder = focused()
            self.assertTrue(button.getState().contains(pyatspi.STATE_FOCUSED), caption)
            self.assertTrue(atspi_program.wait_for(lambda: inside(extents(button), extents(program.window))),
                            caption)
        atspi_program.xdotool("key", "space")
        self.assertEqual(program.process.wait(timeout=10), 0)

    def test_quit_key(self):
        program = self.program({})
        # Keys go where the user works: a click in the window first.
        (field,) = [n for n in nodes(program, "text") if showing(n) and n.name == "Réel"]
        atspi_program.click(field)
        atspi_program.xdotool("key", "ctrl+q")
        self.assertEqual(program.process.wait(timeout=10), 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    # pyatspi warns about its own library's deprecated calls on every query.
    unittest.main(warnings="ignore")
