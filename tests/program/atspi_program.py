"""The built program as a screen reader and a user's hands meet it: started on the test's X
display with a locale, found on the accessibility bus (AT-SPI), clicked and typed into with
xdotool. The test scripts must run inside their own D-Bus session (dbus-run-session), so that the
program and the test share an accessibility bus.

Importing this module ends the process with code 77 (skipped) when the display, xdotool or
pyatspi is missing."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

if not os.environ.get("DISPLAY") or shutil.which("xdotool") is None:
    print("SKIP: needs an X display and xdotool (the test command runs ctest under xvfb-run)")
    sys.exit(SKIP)
try:
    import pyatspi
except ImportError:
    print("SKIP: needs python3-pyatspi")
    sys.exit(SKIP)


def wait_for(probe, timeout=10.0):
    """Polls probe() until it returns something true; returns its last value."""
    end = time.monotonic() + timeout
    value = probe()
    while not value and time.monotonic() < end:
        time.sleep(0.05)
        value = probe()
    return value


def settled(read, expected, timeout=5.0):
    """Reads read() until it gives `expected` or the time is up; returns the last value read."""
    end = time.monotonic() + timeout
    value = read()
    while value != expected and time.monotonic() < end:
        time.sleep(0.1)
        value = read()
    return value


def walk(node):
    """The node and everything under it, in tree order."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def labelled_by(accessible):
    """The names of the labels a screen reader announces for this control."""
    return [relation.getTarget(i).name
            for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def has_state(accessible, state):
    return accessible.getState().contains(state)


def click(accessible):
    """A real mouse click in the middle of the control; an editable list is clicked in its text,
    not on its arrow. Returns once the program shows that it took the click: a field has the
    focus, a list's popup is open, a tab is the open one, a radio button is chosen, a check box has
    changed; fails after 10 s with what it waited for."""
    if accessible.getRole() == pyatspi.ROLE_COMBO_BOX:
        texts = [c for c in accessible if c is not None and c.getRole() == pyatspi.ROLE_TEXT]
        accessible = texts[0] if texts else accessible
    role = accessible.getRole()
    was_checked = role == pyatspi.ROLE_CHECK_BOX and has_state(accessible, pyatspi.STATE_CHECKED)
    taken = {
        pyatspi.ROLE_TEXT: ("the focus", lambda: has_state(accessible, pyatspi.STATE_FOCUSED)),
        pyatspi.ROLE_COMBO_BOX: ("its popup open", lambda: has_state(accessible, pyatspi.STATE_EXPANDED)),
        # The tab bar is named by the open tab's caption.
        pyatspi.ROLE_PAGE_TAB: ("its page open", lambda: accessible.parent.name == accessible.name),
        pyatspi.ROLE_RADIO_BUTTON: ("its choice made", lambda: has_state(accessible, pyatspi.STATE_CHECKED)),
        pyatspi.ROLE_CHECK_BOX: ("its tick changed",
                                 lambda: has_state(accessible, pyatspi.STATE_CHECKED) != was_checked),
    }.get(role)
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")
    if taken is not None:
        what, done = taken
        if not wait_for(done):
            raise AssertionError(f"clicked {accessible.getRoleName()} {accessible.name!r}: "
                                 f"no {what} within 10 s")


class Program:
    """One running copy in a runtime folder of its own, its application on the accessibility bus
    (app) and its active main window (window)."""

    def __init__(self, program, locale):
        # The accessibility bus must run before the program starts, or the program does not join it.
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                        "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
        self.folder = tempfile.TemporaryDirectory()
        os.chmod(self.folder.name, 0o700)
        environment = dict(os.environ, LANG=locale, LC_ALL=locale, LANGUAGE="", QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=self.folder.name)
        self.process = subprocess.Popen([program], cwd=self.folder.name, env=environment)
        self.app = wait_for(lambda: self.process.poll() is not None or self._find_app(), timeout=20)
        if self.process.poll() is not None:
            self.folder.cleanup()
            raise RuntimeError(f"the program ended at start with code {self.process.returncode}")
        if not self.app:
            self.close()
            raise RuntimeError("the program did not appear on the accessibility bus")
        self.window = wait_for(lambda: self.app.childCount == 1 and self.app[0], timeout=10)
        # Ready for keys once the window shows and a control in it has the focus (with no window
        # manager, X sends keys to the window under the pointer, and the window never counts as
        # active).
        if not (self.window and wait_for(self._shows_focus, timeout=10)):
            self.close()
            raise RuntimeError("the program's window showed no control with the focus within 10 s")

    def _shows_focus(self):
        return self.window.getState().contains(pyatspi.STATE_SHOWING) and any(
            node.getState().contains(pyatspi.STATE_FOCUSED) for node in walk(self.window))

    def _find_app(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def error_boxes(self):
        """Windows besides the main one (the error box); each is closed with Enter."""
        extra = max(0, self.app.childCount - 1)
        for _ in range(extra):
            xdotool("key", "Return")
        return extra

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)
        self.folder.cleanup()


class Hands(Program):
    """One running copy, its accessible tree, and the user's hands."""

    def find(self, role, name, within=None):
        """The control on screen (the other tabs' are not) with that role and name."""
        for node in walk(within or self.window):
            if (node.getRoleName() == role and node.name == name
                    and node.getState().contains(pyatspi.STATE_SHOWING)):
                return node
        raise AssertionError(f"no {role} named {name!r} on screen")

    def shows_label(self, name):
        """Whether a label with that text is on screen (a page's line telling a bad text)."""
        try:
            self.find("label", name)
            return True
        except AssertionError:
            return False

    def result(self, caption, within=None, outside=None):
        """The result label that the caption labels (its own name is the value shown)."""
        for node in walk(within or self.window):
            if node.getRoleName() == "label" and caption in labelled_by(node):
                if outside is None or not any(n == node for n in walk(outside)):
                    return node
        raise AssertionError(f"no result labelled {caption!r}")

    # Keys reach the program in the order they were sent, after any click before them: what they
    # change is read back with wait_for or settled.
    def click(self, node):
        click(node)

    def keys(self, *keys):
        xdotool("key", "--delay", "60", *keys)

    def type(self, text):
        xdotool("type", "--delay", "60", text)

    def replace(self, field, text):
        """Click into a field, select all, type."""
        self.click(field)
        self.keys("ctrl+a", "BackSpace")
        self.type(text)


def text_of(node):
    return node.queryText().getText(0, -1)
