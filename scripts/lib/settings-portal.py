#!/usr/bin/python3
"""A desktop settings portal of our own on the session bus that knows one
setting, the colour scheme (1 prefers dark, 2 prefers light), so the program can
be shown in either theme. Prints "ready" once it owns the portal's name.

Usage: settings-portal.py SCHEME
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"


class NotFound(dbus.DBusException):
    _dbus_error_name = "org.freedesktop.portal.Error.NotFound"


class Settings(dbus.service.Object):
    def __init__(self, name, scheme):
        super().__init__(name, "/org/freedesktop/portal/desktop")
        self.scheme = scheme

    def colour_scheme(self, namespace, key, variants):
        if (namespace, key) != ("org.freedesktop.appearance", "color-scheme"):
            raise NotFound(f"no setting {namespace} {key}")
        return dbus.UInt32(self.scheme, variant_level=variants)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        return self.colour_scheme(namespace, key, 1)

    # The older method wraps the value in one more variant.
    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        return self.colour_scheme(namespace, key, 2)


def main():
    DBusGMainLoop(set_as_default=True)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", dbus.SessionBus(),
                                do_not_queue=True)
    # The exported object keeps the name, and the bus keeps the object.
    Settings(name, int(sys.argv[1]))
    print("ready", flush=True)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
