#!/usr/bin/python3
"""Prints what a screen reader gets from the running program: its AT-SPI tree, each object's
role, name, the labels that name it (labelled-by) and its description.

Runs the program itself in a D-Bus session of its own, on a private Xvfb display, in the
caller's locale:
    LANG=fr_FR.UTF-8 scripts/accessibility-tree.py [program, default build/src/app/corvane-vx]
"""
import os
import subprocess
import sys
import tempfile
import time

if "CORVANE_TREE_INNER" not in os.environ:
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/src/app/corvane-vx")
    env = dict(os.environ, CORVANE_TREE_INNER="1")
    inner = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "dbus-run-session", "--",
                            "/usr/bin/python3", os.path.abspath(__file__), program],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    # The accessibility registry announces itself on the shared output; the tree is the rest.
    print("".join(line for line in inner.stdout.splitlines(keepends=True) if not line.startswith("SpiRegistry")),
          end="")
    sys.exit(inner.returncode)

import pyatspi  # noqa: E402 (the inner run only: it needs the session bus)


def labelled_by(accessible):
    names = []
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def show(accessible, depth):
    line = f"{'  ' * depth}[{accessible.getRoleName()}] {accessible.name!r}"
    if labelled_by(accessible):
        line += f" labelled-by {labelled_by(accessible)}"
    if accessible.description:
        line += f" description {accessible.description!r}"
    print(line)
    if accessible.getRole() == pyatspi.ROLE_LIST:
        return  # the items of a drop-down list
    for child in accessible:
        if child is not None:
            show(child, depth + 1)


# The accessibility bus must run before the program starts, or the program does not join it.
subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                "org.a11y.Bus.GetAddress"], check=True, stdout=subprocess.DEVNULL)
folder = tempfile.TemporaryDirectory()
process = subprocess.Popen([sys.argv[1]], cwd=folder.name,
                           env=dict(os.environ, QT_QPA_PLATFORM="xcb",
                                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_RUNTIME_DIR=folder.name))
try:
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        apps = [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == process.pid]
        if apps and apps[0].childCount:
            show(apps[0], 0)
            break
        time.sleep(0.2)
    else:
        sys.exit("the program did not appear on the accessibility bus")
finally:
    process.terminate()
    process.wait(timeout=10)
