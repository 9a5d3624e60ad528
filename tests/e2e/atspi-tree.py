#!/usr/bin/python3
"""Prints what a screen reader sees of the program, read through the accessibility bus (AT-SPI):
one line per object of its windows, depth first, "ROLE<TAB>NAME<TAB>DESCRIPTION<TAB>ACTIONS<TAB>
STATES<TAB>RELATIONS<TAB>TEXT", for the objects showing on screen (with --all, for all, a hidden
one with the state "hidden"). STATES are those of selection and focus, RELATIONS "label-for:NAME"
or "labelled-by:NAME", TEXT "-" for an object without the Text interface; "\\n" for a line break.

  atspi-tree.py [--all] APPLICATION-NAME
  atspi-tree.py --press NAME APPLICATION-NAME    the first action of the showing object so named,
                                                 printing how many milliseconds it took
  atspi-tree.py --text NAME START END APPLICATION-NAME
                                                 the text from START to END of the showing object so named
  atspi-tree.py --events APPLICATION-NAME        "listening", then one line per event heard, as it comes:
                                                 "selected<TAB>NAME<TAB>0|1" as an object's selected state
                                                 changes, "notification<TAB>NAME" as a notification shows
"""
import sys
import time

import pyatspi

STATES = {"selected": pyatspi.STATE_SELECTED, "selectable": pyatspi.STATE_SELECTABLE,
          "focusable": pyatspi.STATE_FOCUSABLE, "focused": pyatspi.STATE_FOCUSED}
RELATIONS = {pyatspi.RELATION_LABEL_FOR: "label-for", pyatspi.RELATION_LABELLED_BY: "labelled-by"}


def line(node, showing):
    states = [name for name, s in STATES.items() if node.getState().contains(s)] + ([] if showing else ["hidden"])
    action = node.queryAction()
    relations = [f"{RELATIONS[r.getRelationType()]}:{r.getTarget(0).name}"
                 for r in node.getRelationSet() if r.getRelationType() in RELATIONS]
    try:
        text = node.queryText().getText(0, -1)
    except NotImplementedError:
        text = "-"
    fields = (node.getRoleName(), node.name, node.description, ",".join(map(action.getName, range(action.nActions))),
              ",".join(states), ",".join(relations), text)
    return "\t".join(field.replace("\n", "\\n") for field in fields)


def walk(node, out, everything, depth=0):
    if depth > 30:  # the windows are shallow; a cycle would be a fault of the bridge
        raise RuntimeError("accessibility tree too deep")
    for child in node:
        if child is None:
            continue
        showing = child.getState().contains(pyatspi.STATE_SHOWING)
        if showing or everything:
            out.append((child, line(child, showing)))
        walk(child, out, everything, depth + 1)


def listen(application):
    def heard(event):
        try:
            if event.host_application.name != application:
                return
            event.source.clearCache()  # its name as it is now, as a screen reader reads it
            if event.type.startswith("object:state-changed:selected"):
                print(f"selected\t{event.source.name}\t{event.detail1}", flush=True)
            elif event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                print(f"notification\t{event.source.name}", flush=True)
        except Exception as error:  # an object gone before it was read is worth a line too
            print(f"unreadable\t{event.type}\t{error}", flush=True)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:selected", "object:state-changed:showing")
    print("listening", flush=True)
    pyatspi.Registry.start()


def main(argv):
    if len(argv) == 3 and argv[1] == "--events":
        return listen(argv[2])
    press = argv[2] if len(argv) == 4 and argv[1] == "--press" else None
    text = argv[2:5] if len(argv) == 6 and argv[1] == "--text" else None
    everything = len(argv) == 3 and argv[1] == "--all"
    if len(argv) != 2 and not press and not text and not everything:
        sys.exit(__doc__)
    objects = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == argv[-1]:
            walk(app, objects, everything)
    if not objects:
        sys.exit(f"no application {argv[-1]!r} on the accessibility bus")
    if text:
        name, start, end = text
        texts = [node.queryText().getText(int(start), int(end)) for node, _ in objects if node.name == name]
        if not texts:
            sys.exit(f"nothing showing named {name!r}")
        print(texts[0])
    elif press is None:
        print("\n".join(line for _, line in objects))
    else:
        targets = [node for node, _ in objects if node.name == press]
        started = time.monotonic()
        if not any(node.queryAction().doAction(0) for node in targets):
            sys.exit(f"nothing showing named {press!r} took its action")
        print(round((time.monotonic() - started) * 1000))


if __name__ == "__main__":
    main(sys.argv)
