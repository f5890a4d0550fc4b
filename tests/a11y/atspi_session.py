"""A private desktop for driving Numbrook over the accessibility bus: its own
Xvfb display and D-Bus session, and helpers that find controls the way a
screen reader does, by role and accessible name."""
import contextlib
import os
import shutil
import subprocess
import tempfile
import time


def start_xvfb(processes, screen="1280x1024"):
    """Starts Xvfb with a screen of that size on a free display and returns
    its name. -noreset: by
    default the server resets when its last client leaves (the accessibility
    bus launcher does, early), and drops whoever connects meanwhile. -r: no
    auto-repeat, so a key held until the screen reader has echoed it is one
    key press however long that takes on a busy machine."""
    first = 100 + os.getpid() % 400
    for number in range(first, first + 50):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", f"{screen}x24", "-nolisten", "tcp", "-noreset", "-r"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline and server.poll() is None:
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                processes.append(server)
                return f":{number}"
            time.sleep(0.05)
        if server.poll() is None:
            server.kill()
        server.wait()
    raise RuntimeError("Xvfb did not start")


def stop(processes):
    """Asks every process that still runs to end, all at once, then waits for
    each in turn and kills one that has not ended within five seconds."""
    processes = [process for process in processes if process.poll() is None]
    for process in processes:
        process.terminate()
    for process in processes:
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()


@contextlib.contextmanager
def accepted_copy(program):
    """Copies the built program with its pictures and texts into a folder of
    its own where the terms are already accepted, and yields the copy's path:
    the build's own agreement file is never touched."""
    source = os.path.dirname(program)
    with tempfile.TemporaryDirectory() as folder:
        for name in os.listdir(source):
            if name.endswith((".bmp", ".txt")):
                shutil.copy(os.path.join(source, name), folder)
        shutil.copy(program, folder)
        with open(os.path.join(folder, "agree.dat"), "w", newline="") as agreement:
            agreement.write("yes\r\n")
        yield os.path.join(folder, os.path.basename(program))


@contextlib.contextmanager
def desktop(window_manager=False, own_display=True, screen="1280x1024"):
    """Starts Xvfb with a screen of that size (unless told to use the display
    it runs on, as under xvfb-run) and a D-Bus session bus, points this process at both, and stops
    them again on the way out."""
    processes = []
    runtime = tempfile.mkdtemp(prefix="numbrook-a11y-")
    try:
        if own_display:
            os.environ["DISPLAY"] = start_xvfb(processes, screen)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, text=True)
        processes.append(bus)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        os.environ["QT_ACCESSIBILITY"] = "1"
        os.environ.pop("QT_QPA_PLATFORM", None)
        if window_manager:
            processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        yield
    finally:
        stop(reversed(processes))
        shutil.rmtree(runtime, ignore_errors=True)


def wait_for(what, find, timeout=20.0):
    """Polls find() until it returns something, or fails naming what."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what}")


class App:
    """The running program as the accessibility bus shows it."""

    def __init__(self, command, env=None):
        import pyatspi  # only once the bus is up
        self.pyatspi = pyatspi
        self.process = subprocess.Popen(command, env=env)
        self.root = wait_for("the program on the accessibility bus", self._find_app)
        # Read names and states afresh each time: a cached name would never
        # show a face that got its name after it was first seen.
        from gi.repository import Atspi
        self.root.set_cache_mask(Atspi.Cache.NONE)

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode}")
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _walk(self, node):
        try:
            count = node.childCount
        except Exception:
            return
        for i in range(count):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            yield child
            yield from self._walk(child)

    def find_all(self, role=None, name=None, showing=True):
        found = []
        for node in self._walk(self.root):
            try:
                if role is not None and node.getRoleName() != role:
                    continue
                if name is not None and node.name != name:
                    continue
                if showing and not node.getState().contains(self.pyatspi.STATE_SHOWING):
                    continue
            except Exception:
                continue
            found.append(node)
        return found

    def find(self, role=None, name=None, showing=True, timeout=20.0):
        return wait_for(f"{role or 'control'} named {name!r}",
                        lambda: (self.find_all(role, name, showing) or [None])[0], timeout)

    def press(self, node):
        action = node.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("press", "click", "Press", "Click"):
                action.doAction(i)
                return
        action.doAction(0)

    def select_option(self, node):
        """Selects an option button the way a screen reader does, by its Toggle action."""
        action = node.queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        action.doAction(names.index("toggle") if "toggle" in names else 0)

    def choose_menu(self, name):
        self.press(self.find("menu item", name))

    def set_text(self, node, text):
        node.queryEditableText().setTextContents(text)

    def text_of(self, node):
        return node.queryText().getText(0, -1)

    def close(self):
        stop([self.process])
