#!/usr/bin/python3
"""Real X key events into the five numeric fields of the running program.

Runs the program on the X display of the test (Xvfb), once with a French locale (decimal
comma) and once with an English one (decimal point). Controls are found over the
accessibility bus (AT-SPI) by the names a screen reader announces, clicked and typed into
with xdotool, and read back over the same bus. Must run inside its own D-Bus session
(dbus-run-session), so that the program and this test share an accessibility bus.

Usage: typed_keys_test.py PROGRAM
"""
import sys

from atspi_program import Program, click, labelled_by, pyatspi, wait_for, xdotool

PROGRAM = sys.argv[1]
failures = []


def fail(message):
    print("FAIL:", message)
    failures.append(message)


def find_all(root, predicate):
    """Showing objects under root that match, depth first, in tree order."""
    found = []
    for child in root:
        if child is None or not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if predicate(child):
            found.append(child)
        if child.getRole() != pyatspi.ROLE_LIST:
            found += find_all(child, predicate)
    return found


def find(root, what, predicate):
    matches = wait_for(lambda: find_all(root, predicate), timeout=5)
    if len(matches) != 1:
        raise LookupError(f"{len(matches)} controls on screen are {what}")
    return matches[0]


def named(role, name):
    return lambda o: o.getRole() == role and o.name == name


def labelled(role, caption):
    return lambda o: o.getRole() == role and caption in labelled_by(o)


def outside(panel, predicate):
    """The predicate, leaving out the controls in the frame of that title."""
    return lambda o: predicate(o) and not (o.parent is not None and o.parent.getRole() == pyatspi.ROLE_PANEL
                                           and o.parent.name == panel)


def shown(accessible):
    """What a field or result shows: a text field's text, a list's or label's name."""
    if accessible.getRole() == pyatspi.ROLE_TEXT:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    return accessible.name


def expect(what, accessible, wanted):
    if not wait_for(lambda: shown(accessible) == wanted, timeout=5):
        fail(f"{what}: shows {shown(accessible)!r}, expected {wanted!r}")


def run(locale, sep):
    other = "." if sep == "," else ","
    print(f"--- {locale}: decimal separator {sep!r}")
    program = Program(PROGRAM, locale)
    window = program.window
    try:
        # The focus starts in the real length: digits typed straight after start land there.
        xdotool("type", "25")
        try:
            expect("RealEdit after start", find(window, "the field 'Réel'", named(pyatspi.ROLE_TEXT, "Réel")), "25")
            expect("ReduceEdit after start", find(window, "the field 'Réduit'", named(pyatspi.ROLE_TEXT, "Réduit")),
                   f"287{sep}4")
        except LookupError as error:
            fail(f"after start: {error}")

        def tab(name):
            click(find(window, f"the tab {name!r}", named(pyatspi.ROLE_PAGE_TAB, name)))

        def within(panel):
            return find(window, f"the frame {panel!r}", named(pyatspi.ROLE_PANEL, panel))

        # field: tab, how to find it, what to click first, the results to read as (where, text).
        cases = [
            ("RealEdit", "Échelle", lambda: find(window, "'Réel'", named(pyatspi.ROLE_TEXT, "Réel")), None,
             lambda: [(find(window, "'Réduit'", named(pyatspi.ROLE_TEXT, "Réduit")), f"79{sep}9")]),
            ("ReduceEdit", "Échelle", lambda: find(window, "'Réduit'", named(pyatspi.ROLE_TEXT, "Réduit")),
             lambda: click(find(window, "the radio 'Réduit'", named(pyatspi.ROLE_RADIO_BUTTON, "Réduit"))),
             lambda: [(find(window, "'Réel'", named(pyatspi.ROLE_TEXT, "Réel")), f"0{sep}605")]),
            ("LedVoltageComboBox", "LEDs",
             lambda: find(window, "the list labelled 'Tension'", labelled(pyatspi.ROLE_COMBO_BOX, "Tension")), None,
             lambda: [(find(window, "the LED resistor",
                            outside("Chaîne de LED", labelled(pyatspi.ROLE_LABEL, "Résistance conseillée"))),
                       f"270{sep}0 Ω"),
                      (find(window, "the LED current", outside("Chaîne de LED", labelled(pyatspi.ROLE_LABEL, "Courant"))),
                       f"19{sep}4 mA")]),
            ("VoltageRegulEdit", "Régulateurs",
             lambda: find(within("Régulation de tension"), "the field 'Tension'", named(pyatspi.ROLE_TEXT, "Tension")),
             None,
             lambda: [(find(within("Régulation de tension"), "the voltage resistor",
                            labelled(pyatspi.ROLE_LABEL, "Résistance conseillée")), f"1{sep}10 kΩ"),
                      (find(within("Régulation de tension"), "the voltage obtained",
                            labelled(pyatspi.ROLE_LABEL, "Tension")), f"7{sep}03 V")]),
            ("CurrentRegulEdit", "Régulateurs",
             lambda: find(within("Régulation de courant"), "the field 'Courant'", named(pyatspi.ROLE_TEXT, "Courant")),
             None,
             lambda: [(find(within("Régulation de courant"), "the current resistor",
                            labelled(pyatspi.ROLE_LABEL, "Résistance conseillée")), f"200{sep}0 Ω"),
                      (find(within("Régulation de courant"), "the current obtained",
                            labelled(pyatspi.ROLE_LABEL, "Courant")), f"6{sep}3 mA")]),
        ]
        for name, tab_name, locate, prepare, results in cases:
            try:
                tab(tab_name)
                if prepare:
                    prepare()
                field = locate()
                # A letter is dropped; the other decimal mark types the locale's separator, from
                # the main keyboard and from the keypad.
                for keys, wanted in (([["type", "1a2"]], "12"),
                                     ([["type", f"6{other}95"]], f"6{sep}95"),
                                     ([["type", "6"], ["key", "KP_Decimal"], ["type", "95"]], f"6{sep}95")):
                    click(field)
                    xdotool("key", "ctrl+a", "BackSpace")
                    for key in keys:
                        xdotool(*key)
                    expect(f"{name} typed {keys}", field, wanted)
                    if program.error_boxes():
                        fail(f"{name}: an error box opened")
                for where, wanted in results():
                    expect(f"{name} result", where, wanted)
            except LookupError as error:
                fail(f"{name}: {error}")
                program.error_boxes()
    finally:
        program.close()


run("fr_FR.UTF-8", ",")
run("en_US.UTF-8", ".")
print("FAILED: %d checks" % len(failures) if failures else "PASSED")
sys.exit(1 if failures else 0)
