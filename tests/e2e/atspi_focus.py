#!/usr/bin/python3
"""Waits until the keyboard is where a test expects it, as a screen reader
sees it over AT-SPI: in the program with process id PID, the focused control
has the role and name given, its window also holds a control named WITNESS
(which tells windows with the same title apart), and no other window of the
program is showing. Exits 1 after 20 seconds, saying what it saw instead:
the program not on the bus, no window of it active, or what has the focus.

Usage: atspi_focus.py PID ROLE NAME [WITNESS]
"""
import sys
import time

import pyatspi


def descendants(node):
    try:
        for child in node:
            if child is not None:
                yield child
                yield from descendants(child)
    except Exception:  # a node that went away while being read
        return


def focused(window):
    found = []
    for node in descendants(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                found.append(node)
        except Exception:
            pass
    return found


def main():
    pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    witness = sys.argv[4] if len(sys.argv) > 4 else None
    seen = "the program is not on the accessibility bus"
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                windows = [window for window in app if window is not None]
                showing = [window for window in windows if window.getState().contains(pyatspi.STATE_SHOWING)]
                seen = f"no window of the program is active ({len(showing)} of {len(windows)} showing)"
                for window in windows:
                    if not window.getState().contains(pyatspi.STATE_ACTIVE):
                        continue
                    if showing != [window]:
                        seen = f"{len(showing)} windows showing"
                        continue
                    nodes = focused(window)
                    seen = "the focus is on " + (
                        ", ".join(f"{node.getRoleName()} \"{node.name}\"" for node in nodes) or "nothing")
                    if any(node.getRoleName() == role and node.name == name for node in nodes) and (
                            witness is None or any(n.name == witness for n in descendants(window))):
                        return 0
            except Exception:
                pass
        time.sleep(0.2)
    print(f"{seen}; the focus was to be on {role} \"{name}\"", file=sys.stderr)
    return 1


sys.exit(main())
