#!/usr/bin/python3
"""Reads the game's accessible tree as a screen reader does, over the
accessibility bus, and prints the name of the first object whose name starts
with PREFIX. With EXPECTED, it waits until that object's name is EXPECTED.
Gives up after TIMEOUT seconds (default 15) and exits 1.

Usage: read_accessible.py APPLICATION PREFIX [EXPECTED] [TIMEOUT]
"""
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")


def accessibility_bus():
    launcher = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus")
    return dbus.bus.BusConnection(launcher.GetAddress(dbus_interface="org.a11y.Bus"))


def name_of(bus, ref):
    obj = bus.get_object(*ref)
    return str(obj.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES))


def children_of(bus, ref):
    obj = bus.get_object(*ref)
    return [(str(b), str(p)) for b, p in obj.GetChildren(dbus_interface=ACCESSIBLE)]


def find(bus, application, prefix):
    """The name of the first object under the application whose name starts
    with the prefix, depth first; None when there is none (yet)."""
    apps = [ref for ref in children_of(bus, REGISTRY) if name_of(bus, ref) == application]
    pending = list(reversed(apps))
    while pending:
        ref = pending.pop()
        name = name_of(bus, ref)
        if name.startswith(prefix):
            return name
        pending.extend(reversed(children_of(bus, ref)))
    return None


def main():
    application, prefix = sys.argv[1], sys.argv[2]
    expected = sys.argv[3] if len(sys.argv) > 3 and sys.argv[3] else None
    deadline = time.monotonic() + (float(sys.argv[4]) if len(sys.argv) > 4 else 15.0)
    bus = accessibility_bus()
    seen = None
    last_error = None
    while True:
        try:
            seen = find(bus, application, prefix)
        except dbus.exceptions.DBusException as error:
            # An object can vanish while the tree is walked; read it again.
            seen = None
            last_error = error
        if seen is not None and (expected is None or seen == expected):
            print(seen)
            return 0
        if time.monotonic() > deadline:
            print(seen if seen is not None else "", end="")
            if seen is None and last_error is not None:
                print(f"last error: {last_error}", file=sys.stderr)
            return 1
        time.sleep(0.2)


if __name__ == "__main__":
    sys.exit(main())
