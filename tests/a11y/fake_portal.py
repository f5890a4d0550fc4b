#!/usr/bin/env python3
"""A desktop portal of the test's own on the session bus: the Settings
interface alone, with org.freedesktop.appearance contrast. It prints "ready"
once it owns its name, then reads commands, one a line, from standard input:
"contrast N" changes the setting and announces the change. Started with
"silent", it takes every Read and never answers it, as a hung portal does.
Usage: fake_portal.py CONTRAST|silent"""
import sys
import threading

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>"""
PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"


def main():
    silent = sys.argv[1] == "silent"
    state = {"contrast": 0 if silent else int(sys.argv[1]), "connection": None, "unanswered": []}
    loop = GLib.MainLoop()

    def call(connection, sender, path, interface, method, parameters, invocation):
        space, key = parameters.unpack()
        if silent:
            state["unanswered"].append(invocation)  # kept, so it is never answered
        elif (space, key) == ("org.freedesktop.appearance", "contrast"):
            # The portal wraps the value in a variant of its own.
            value = GLib.Variant("v", GLib.Variant("u", state["contrast"]))
            invocation.return_value(GLib.Variant.new_tuple(value))
        else:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound", "no such setting")

    def acquired(connection, name):
        state["connection"] = connection
        print("ready", flush=True)

    def bus_up(connection, name):
        node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
        connection.register_object(PATH, node.interfaces[0], call, None, None)

    def change(value):
        state["contrast"] = value
        state["connection"].emit_signal(None, PATH, SETTINGS, "SettingChanged",
                                        GLib.Variant("(ssv)", ("org.freedesktop.appearance", "contrast",
                                                               GLib.Variant("u", value))))
        return False

    def commands():
        for line in sys.stdin:
            words = line.split()
            if words[:1] == ["contrast"]:
                GLib.idle_add(change, int(words[1]))
        GLib.idle_add(loop.quit)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                     bus_up, acquired, lambda *_: loop.quit())
    threading.Thread(target=commands, daemon=True).start()
    loop.run()


if __name__ == "__main__":
    main()
