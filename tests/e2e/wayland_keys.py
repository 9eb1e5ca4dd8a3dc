#!/usr/bin/python3
"""Types into a Wayland session as its keyboard would: keys reach a Wayland
client only through the compositor, here mutter's remote desktop service.
The service's session lives as long as the connection that made it, so
this one process holds it and reads what to type from its input, one
command a line:

    keys alt+q        a chord: the keys pressed in order, let go in reverse
    type anna         each letter pressed and let go

It prints "ready" once the session has started, and "done" after each
command has been sent.
"""
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

# Linux input event codes.
CODES = {
    "escape": 1, "return": 28, "tab": 15, "space": 57, "alt": 56, "shift": 42, "ctrl": 29,
    "left": 105, "right": 106, "up": 103, "down": 108,
}
for letter, code in zip("qwertyuiop", range(16, 26)):
    CODES[letter] = code
for letter, code in zip("asdfghjkl", range(30, 39)):
    CODES[letter] = code
for letter, code in zip("zxcvbnm", range(44, 51)):
    CODES[letter] = code

bus = Gio.bus_get_sync(Gio.BusType.SESSION)


def call(path, interface, method, args=None):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


# Mutter offers its remote desktop service on the bus a moment after its
# Wayland socket and X display are up (on a busy machine, after this helper
# had started: "was not provided by any .service files").
for _ in range(200):
    owned = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", ("org.gnome.Mutter.RemoteDesktop",)),
                          None, Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    if owned:
        break
    time.sleep(0.1)

session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop",
               "CreateSession").unpack()[0]
call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")


def key(code, pressed):
    # As a keyboard does: sent, not waited on. Waiting on mutter's answer to
    # each key, with a bound, failed a test on a busy machine when one answer
    # took longer ("Timeout was reached"), though the keys arrive in order.
    message = Gio.DBusMessage.new_method_call("org.gnome.Mutter.RemoteDesktop", session,
                                              "org.gnome.Mutter.RemoteDesktop.Session",
                                              "NotifyKeyboardKeycode")
    message.set_body(GLib.Variant("(ub)", (code, pressed)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(message, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync(None)
    time.sleep(0.03)


def chord(names):
    codes = [CODES[name] for name in names]
    for code in codes:
        key(code, True)
    for code in reversed(codes):
        key(code, False)
    time.sleep(0.05)


# The first keys of a session are lost while mutter sets up its virtual
# keyboard (more of them on a busy machine): harmless ones go first, spread
# over a second and a half.
for _ in range(3):
    chord(["shift"])
    time.sleep(0.5)
print("ready", flush=True)
for line in sys.stdin:
    command, _, argument = line.strip().partition(" ")
    if command == "keys":
        chord(argument.lower().split("+"))
    elif command == "type":
        for letter in argument.lower():
            chord([letter])
    print("done", flush=True)
