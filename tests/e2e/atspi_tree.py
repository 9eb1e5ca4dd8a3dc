#!/usr/bin/python3
"""Prints what a screen reader reads of a running program's showing windows:
one line per control, "role<TAB>name<TAB>label", the label being the name of
what the control is labelled by (a heading, a frame), which screen readers
announce with it.

Usage: atspi_tree.py APPLICATION_NAME [--with-x]
With --with-x each line ends in a fourth field, the control's left edge on
the screen.
"""
import sys
import time

import pyatspi

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LINK, pyatspi.ROLE_PASSWORD_TEXT,
}


def label(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return ""


def walk(node, found, with_x=False):
    try:
        state = node.getState()
        if not state.contains(pyatspi.STATE_SHOWING):
            return
        if node.getRole() in CONTROL_ROLES:
            line = f"{node.getRoleName()}\t{node.name}\t{label(node)}"
            if with_x:
                line += f"\t{node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x}"
            found.append(line)
        for child in node:
            if child is not None:
                walk(child, found, with_x)
    except Exception:  # a node that went away while being read
        pass


def main():
    wanted = sys.argv[1]
    with_x = "--with-x" in sys.argv[2:]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == wanted:
                found = []
                for window in app:
                    walk(window, found, with_x)
                if found:
                    print("\n".join(found))
                    return 0
        time.sleep(0.2)
    print(f"no application {wanted} with showing controls", file=sys.stderr)
    return 1


sys.exit(main())
