"""What the game asked of a Wayland compositor, read from its protocol log (WAYLAND_DEBUG=client),
for the Wayland end-to-end scripts."""

import re

# "xdg_toplevel@12" in older logs, "xdg_toplevel#12" in newer ones.
_REQUEST = re.compile(r"-> (\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")
_TOPLEVEL = re.compile(r"xdg_toplevel[@#](\d+)")


def toplevels(protocol_log):
    """The game's xdg_toplevels in the order they were made: each with its title, app id, the
    toplevel it was given as parent, whether it is destroyed, and whether an xdg_dialog_v1 marked
    it, and as modal."""
    made, alive, dialogs = [], {}, {}
    with open(protocol_log, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = _REQUEST.search(line)
            if not m:
                continue
            interface, number, request, arguments = m.groups()
            if interface == "xdg_surface" and request == "get_toplevel":
                new = _TOPLEVEL.search(arguments)
                if new:
                    record = {"title": None, "app_id": None, "parent": None, "index": len(made),
                              "destroyed": False, "dialog": False, "modal": False}
                    made.append(record)
                    alive[new.group(1)] = record
            elif interface == "xdg_toplevel" and number in alive:
                record = alive[number]
                if request == "set_title":
                    record["title"] = arguments.strip().strip('"')
                elif request == "set_app_id":
                    record["app_id"] = arguments.strip().strip('"')
                elif request == "set_parent":
                    parent = _TOPLEVEL.search(arguments)
                    record["parent"] = alive.get(parent.group(1)) if parent else None
                elif request == "destroy":
                    record["destroyed"] = True
                    del alive[number]
            elif interface == "xdg_wm_dialog_v1" and request == "get_xdg_dialog":
                ids = re.findall(r"(xdg_dialog_v1|xdg_toplevel)[@#](\d+)", arguments)
                dialog = next((n for kind, n in ids if kind == "xdg_dialog_v1"), None)
                toplevel = next((n for kind, n in ids if kind == "xdg_toplevel"), None)
                if dialog and toplevel in alive:
                    alive[toplevel]["dialog"] = True
                    dialogs[dialog] = alive[toplevel]
            elif interface == "xdg_dialog_v1" and number in dialogs:
                if request == "set_modal":
                    dialogs[number]["modal"] = True
                elif request == "unset_modal":
                    dialogs[number]["modal"] = False
    return made
