#!/usr/bin/python3
"""Edits a text box of a running program as an assistive tool does (a
dictation tool, a screen reader), over AT-SPI's editable-text interface, and
prints the box's text afterwards, as the tool reads it back; or only reads
it.

Usage: atspi_edit.py APPLICATION_NAME BOX_NAME insert OFFSET TEXT
       atspi_edit.py APPLICATION_NAME BOX_NAME read
"""
import sys
import time

import pyatspi


def find(node, name):
    try:
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == name:
            return node
        for child in node:
            if child is not None:
                found = find(child, name)
                if found is not None:
                    return found
    except Exception:  # a node that went away while being read
        pass
    return None


def main():
    wanted, box_name, operation = sys.argv[1:4]
    if operation not in ("insert", "read"):
        print(f"unknown operation {operation}", file=sys.stderr)
        return 2
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == wanted:
                box = find(app, box_name)
                if box is not None:
                    if operation == "insert":
                        offset, text = sys.argv[4:6]
                        box.queryEditableText().insertText(int(offset), text, len(text))
                    print(box.queryText().getText(0, -1))
                    return 0
        time.sleep(0.2)
    print(f"no text box {box_name} in {wanted}", file=sys.stderr)
    return 1


sys.exit(main())
