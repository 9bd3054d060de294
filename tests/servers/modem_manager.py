#!/usr/bin/python3
"""A stand-in for ModemManager on the system bus the test gives: one modem
whose port is the one named on the command line. Runs until ended."""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SERVICE = "org.freedesktop.ModemManager1"
ROOT = "/org/freedesktop/ModemManager1"


class Manager(dbus.service.Object):
    def __init__(self, bus, port):
        super().__init__(bus, ROOT)
        self.port = port

    @dbus.service.method("org.freedesktop.DBus.ObjectManager", out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        modem = {
            "Device": dbus.String("/sys/devices/parlino-test-modem"),
            "PrimaryPort": dbus.String(self.port),
            "Ports": dbus.Array([dbus.Struct((self.port, dbus.UInt32(1)), signature="su")],
                                signature="(su)"),
        }
        return {dbus.ObjectPath(ROOT + "/Modem/0"): {SERVICE + ".Modem": modem}}


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SystemBus()
    manager = Manager(bus, sys.argv[1])
    name = dbus.service.BusName(SERVICE, bus)
    GLib.MainLoop().run()
    del manager, name


if __name__ == "__main__":
    main()
