#!/usr/bin/python3
"""What a screen reader reads of the game: the game runs in a real X window (its own Xvfb) with
Qt's accessibility bridge on, inside a private D-Bus session with its own AT-SPI bus, and this
script reads the accessibility tree through pyatspi as a screen reader does, and types with
xdotool as a keyboard does.

    screenReader.py /path/to/zembra

It checks, on a first start: the club-name dialog is read as a dialog with its title, the keyboard
is in its field, the field is named, and nothing behind the dialog can be reached; once the club is
named, the home screen's buttons are read by name; the full-screen advertisement's close button
is read as "Close advertisement" with the wait as its description, and nothing under the
advertisement can be reached while it stands."""

import os
import shutil
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


# what the home screen's buttons are read as
HOME_BUTTONS = ("Settings", "OPEN PACKS", "SQUADS", "CHALLENGES", "MY CLUB")


def timeout_factor():
    """The deadlines stretch as the other tests' do (ZEMBRA_TEST_TIMEOUT_FACTOR, a whole number, 1 by default)."""
    try:
        factor = int(os.environ.get("ZEMBRA_TEST_TIMEOUT_FACTOR", "1"))
    except ValueError:
        return 1
    return factor if factor >= 1 else 1


def wait_for(what, condition, timeout=20.0, step=0.1):
    end = time.monotonic() + timeout * timeout_factor()
    last = None
    while True:
        try:
            found = condition()
        except Exception as error:  # the tree changes under a read: read again
            found = None
            last = error
        if found:
            return found
        if time.monotonic() > end:
            fail("timed out waiting for " + what + (" (last read: %r)" % last if last else ""))
        time.sleep(step)


def start_x_server():
    """An Xvfb on a display it picks itself, so that tests side by side never share one."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        fail("Xvfb gave no display")
    return server, ":" + number.decode().strip()


def inner(game):
    """Inside the private D-Bus session: the AT-SPI bus, the game, and the reading."""
    home = tempfile.mkdtemp(prefix="zembra-reader-")
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    x_server, display = start_x_server()
    env = dict(os.environ)
    env.update({
        "DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": runtime,
        "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        # the game's own pace: the advertisement's wait is long enough to be read while it counts
        "ZEMBRA_TIME_SCALE": "1",
    })
    os.environ.update({"DISPLAY": display})
    processes = []
    try:
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        processes.append(bus)
        # the reader needs the bus before pyatspi connects
        time.sleep(0.5)
        log = open(os.path.join(home, "game.log"), "w")
        player = subprocess.Popen([game], env=env, stdout=log, stderr=subprocess.STDOUT)
        processes.append(player)
        try:
            read(player.pid, env)
        except SystemExit:
            log.flush()
            with open(os.path.join(home, "game.log")) as text:
                lines = [line for line in text if "QDEBUG" not in line and "zembra.data" not in line]
            sys.stdout.write("".join(lines[-40:]))
            raise
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        x_server.terminate()
        x_server.wait()
        shutil.rmtree(home, ignore_errors=True)


def read(pid, env):
    import pyatspi

    class role:  # the roles by their pyatspi names
        APPLICATION, FRAME, WINDOW, DIALOG = (pyatspi.ROLE_APPLICATION, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW,
                                              pyatspi.ROLE_DIALOG)
        ENTRY, TEXT, PASSWORD_TEXT, PUSH_BUTTON = (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
                                                   pyatspi.ROLE_PUSH_BUTTON)

    class state:
        SHOWING, FOCUSABLE, FOCUSED = pyatspi.STATE_SHOWING, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        return None

    app = wait_for("the game on the accessibility bus", application, timeout=30)

    def walk(node, inside=False, dialog=None):
        """Every node under node with whether it lies inside dialog."""
        here = inside or (dialog is not None and node == dialog)
        yield node, here
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from walk(child, here, dialog)

    def states(node):
        return node.getState()

    def showing(node):
        return states(node).contains(state.SHOWING)

    def open_dialogs():
        return [node for node, _ in walk(app) if node.getRole() == role.DIALOG and showing(node)]

    def reachable_behind(dialog):
        """The controls outside the dialog that the keyboard or a reader's focus could reach."""
        found = []
        for node, inside in walk(app, dialog=dialog):
            if inside or node.getRole() in (role.APPLICATION, role.FRAME, role.WINDOW):
                continue
            if states(node).contains(state.FOCUSABLE):
                found.append("%s '%s'" % (node.getRoleName(), node.name))
        return found

    def focused():
        for node, _ in walk(app):
            if states(node).contains(state.FOCUSED):
                return node
        return None

    def type_keys(*keys):
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env,
                                capture_output=True, text=True).stdout.split()
        if not window:
            fail("no window of the game on the X server")
        subprocess.run(["xdotool", "windowfocus", window[-1]], env=env, check=True)
        time.sleep(0.2)
        for key in keys:
            subprocess.run(["xdotool"] + key, env=env, check=True)
            time.sleep(0.1)

    # the first start asks for the club's name in a dialog
    dialog = wait_for("the club-name dialog", lambda: next(iter(open_dialogs()), None))
    if dialog.name != "NAME YOUR CLUB":
        fail("the open dialog is read as '%s'" % dialog.name)
    field = wait_for("the keyboard in the club-name field",
                     lambda: (lambda f: f if f is not None and f.getRole() in (role.ENTRY, role.TEXT,
                                                                               role.PASSWORD_TEXT) else None)(focused()))
    if field.name != "Club name":
        fail("the club-name field is read as '%s'" % field.name)
    behind = reachable_behind(dialog)
    if behind:
        fail("behind the club-name dialog the keyboard reaches: " + ", ".join(behind))
    print("PASS: the club-name dialog, its field '%s', nothing behind it" % field.name, flush=True)

    type_keys(["type", "--delay", "30", "Reader FC"], ["key", "Return"])
    wait_for("the club-name dialog to close", lambda: dialog not in open_dialogs() or None)
    # what a first start shows next (the news, the daily gift) are dialogs too, read the same way,
    # each put away with the back key. They come on the game's own timers, so a busy machine may
    # show one after the home screen is up: the home screen counts as settled once it has stood
    # with no dialog over it for a while.
    def home_showing():
        return any(node.getRole() == role.PUSH_BUTTON and node.name == "OPEN PACKS" and showing(node)
                   for node, _ in walk(app))

    seen = []
    settled_since = None
    end = time.monotonic() + 60 * timeout_factor()
    while True:
        if time.monotonic() > end:
            fail("the home screen never stood free of dialogs (dialogs seen: %s)" % seen)
        try:
            dialogs = open_dialogs()
            home = home_showing()
        except Exception:  # the tree changes under a read: read again
            time.sleep(0.1)
            continue
        if dialogs:
            settled_since = None
            next_dialog = dialogs[0]
            name = next_dialog.name
            if not name.strip():
                fail("an open dialog has no name")
            time.sleep(0.8)
            behind = reachable_behind(next_dialog)
            if behind:
                fail("behind the dialog '%s' the keyboard reaches: %s" % (name, ", ".join(behind)))
            print("PASS: the dialog '%s', nothing behind it" % name, flush=True)
            seen.append(name)
            if len(seen) > 4:
                fail("dialogs keep coming over the home screen: %s" % seen)
            type_keys(["key", "Escape"])
            wait_for("the dialog '%s' to close" % name, lambda: next_dialog not in open_dialogs() or None)
        elif home:
            if settled_since is None:
                settled_since = time.monotonic()
            elif time.monotonic() - settled_since >= 2.0:
                break
        else:
            settled_since = None
        time.sleep(0.1)

    # the home screen's buttons, every one read by a name
    def home_buttons():
        buttons = [node for node, _ in walk(app) if node.getRole() == role.PUSH_BUTTON and showing(node)]
        names = [button.name for button in buttons]
        return names if all(name in names for name in HOME_BUTTONS) else None

    names = wait_for("the home screen's buttons", home_buttons)
    unnamed = [name for name in names if not name.strip()]
    if unnamed:
        fail("%d of the home screen's buttons have no name" % len(unnamed))
    print("PASS: the home screen's buttons: " + ", ".join(names), flush=True)

    # the pack store's ZEMBRA Pack comes with the full-screen advertisement
    def press(name):
        for node, _ in walk(app):
            if node.getRole() == role.PUSH_BUTTON and node.name == name and showing(node):
                action = node.queryAction()
                for index in range(action.nActions):
                    if action.getName(index) in ("press", "Press"):
                        action.doAction(index)
                        return True
        return None

    wait_for("OPEN PACKS pressed", lambda: press("OPEN PACKS"))
    time.sleep(1.0)
    wait_for("the ZEMBRA Pack pressed", lambda: press("ZEMBRA Pack"))

    def advertisement():
        for node in open_dialogs():
            if node.name == "Advertisement":
                return node
        return None

    ad = wait_for("the advertisement", advertisement)
    close = wait_for("the advertisement's close button", lambda: next(
        (node for node, inside in walk(app, dialog=ad) if inside and node.getRole() == role.PUSH_BUTTON), None))
    if close.name != "Close advertisement":
        fail("the advertisement's close button is read as '%s'" % close.name)
    if not close.description.startswith("Can be closed in"):
        fail("while it counts down the close button says '%s'" % close.description)
    behind = reachable_behind(ad)
    if behind:
        fail("behind the advertisement the keyboard reaches: " + ", ".join(behind))
    print("PASS: '%s' (%s), nothing behind it" % (close.name, close.description), flush=True)
    wait_for("the close button's wait to end", lambda: close.description == "" or None, timeout=30)
    if close.name != "Close advertisement":
        fail("once it can be closed the button is read as '%s'" % close.name)
    wait_for("the close button to be pressed", lambda: press("Close advertisement"))
    wait_for("the advertisement to go", lambda: advertisement() is None or None)
    print("PASS: the advertisement closed by its named button", flush=True)


def main():
    if len(sys.argv) < 2:
        fail("usage: screenReader.py /path/to/zembra")
    if os.environ.get("ZEMBRA_READER_INNER") == "1":
        inner(sys.argv[1])
        return
    # a private session bus: the AT-SPI bus is found through it, and goes with it
    env = dict(os.environ, ZEMBRA_READER_INNER="1")
    sys.exit(subprocess.call(["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), sys.argv[1]],
                             env=env))


if __name__ == "__main__":
    main()
