"""What a screen reader sees of a program, over the accessibility bus (run by Debian's python3).

  atspi_probe.py read <application> <window name> <control name>
      prints, as JSON, the control found by name inside the window found by name (a text
      control first): its role and its whole text, with the window's name.
  atspi_probe.py windows <application>
      prints, as JSON, the names of the application's windows that are showing.
  atspi_probe.py buttons <application>
      prints, as JSON, the names of the push buttons in the application's showing windows.
  atspi_probe.py texts <application> <window name>
      prints, as JSON, the names of the text controls (edits, the results box) inside the window.
  atspi_probe.py listen <application> <control name>
      prints "ready", then one JSON line for every text insertion the control announces.
  atspi_probe.py tell <application>
      prints "ready", then one JSON line for each thing a screen reader would say of the
      application unasked: a notification that shows ({"announcement": its name}) and a push
      button that takes the focus ({"focus": its name}).
"""

import json
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    raise SystemExit(f"no application {name!r} on the accessibility bus")


def find(root, name, roles=None):
    def matches(node):
        return node is not None and node.name == name and (
            roles is None or node.getRole() in roles)
    found = pyatspi.findDescendant(root, matches, True)
    if found is None:
        raise SystemExit(f"nothing named {name!r} in {root.name!r}")
    return found


def read(app_name, window_name, control_name):
    window = find(application(app_name), window_name, {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW})
    try:
        # A text control before anything else of its name (a group may carry its edit's name).
        control = find(window, control_name, {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY})
    except SystemExit:
        control = find(window, control_name)
    try:
        text = control.queryText()
    except NotImplementedError:
        text = None
    print(json.dumps({
        "window": window.name,
        "role": control.getRoleName(),
        "text": text.getText(0, -1) if text else None,
        "caret": text.caretOffset if text else None,
        "editable": control.getState().contains(pyatspi.STATE_EDITABLE),
    }, ensure_ascii=False))


def windows(app_name):
    app = application(app_name)
    names = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            names.append(window.name)
    print(json.dumps(names, ensure_ascii=False))


def buttons(app_name):
    app = application(app_name)
    names = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        found = pyatspi.findAllDescendants(
            window, lambda node: node is not None and node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        names.extend(node.name for node in found)
    print(json.dumps(names, ensure_ascii=False))


def texts(app_name, window_name):
    window = find(application(app_name), window_name, {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW})
    found = pyatspi.findAllDescendants(
        window, lambda node: node is not None and node.getRole() in (pyatspi.ROLE_TEXT,
                                                                    pyatspi.ROLE_ENTRY))
    print(json.dumps([node.name for node in found], ensure_ascii=False))


def listen(app_name, control_name):
    application(app_name)  # there already, or there is nothing to listen to

    def heard(event):
        source = event.source
        if source is not None and source.name == control_name:
            print(json.dumps({"offset": event.detail1, "text": event.any_data},
                             ensure_ascii=False), flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert")
    print("ready", flush=True)
    pyatspi.Registry.start()


def tell(app_name):
    application(app_name)

    def ours(source):
        try:
            return source is not None and source.getApplication().name == app_name
        except Exception:  # an object gone while its event was on the way
            return False

    def shown(event):
        if event.detail1 == 1 and ours(event.source) and \
                event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            print(json.dumps({"announcement": event.source.name}, ensure_ascii=False), flush=True)

    def focused(event):
        if event.detail1 == 1 and ours(event.source) and \
                event.source.getRole() == pyatspi.ROLE_PUSH_BUTTON:
            print(json.dumps({"focus": event.source.name}, ensure_ascii=False), flush=True)

    pyatspi.Registry.registerEventListener(shown, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
    print("ready", flush=True)
    pyatspi.Registry.start()


def main(argv):
    if len(argv) == 5 and argv[1] == "read":
        read(*argv[2:])
        return 0
    if len(argv) == 3 and argv[1] == "windows":
        windows(argv[2])
        return 0
    if len(argv) == 3 and argv[1] == "buttons":
        buttons(argv[2])
        return 0
    if len(argv) == 4 and argv[1] == "texts":
        texts(*argv[2:])
        return 0
    if len(argv) == 4 and argv[1] == "listen":
        listen(*argv[2:])
        return 0
    if len(argv) == 3 and argv[1] == "tell":
        tell(argv[2])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
