"""Orca, the screen reader, run headless beside the program: a private
settings folder, the program driven by keys through xdotool, and what Orca
spoke read back from its debug log, where every utterance is a line
SPEECH OUTPUT: '...'."""
import fcntl
import os
import pty
import re
import subprocess
import tempfile
import threading
import time

_SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{")


class Orca:
    """Orca on the display and D-Bus session that desktop() set up."""

    def __init__(self, folder):
        self._take_turn()
        self.log = os.path.join(folder, "orca-debug.txt")
        self._lines = []
        # Orca writes its debug log line by line only to a terminal; to a
        # file it writes in blocks, long after the words were spoken.
        self._terminal, terminal = pty.openpty()
        self._reader = threading.Thread(target=self._read_log, daemon=True)
        self._reader.start()
        prefs = os.path.join(folder, "orca-prefs")
        os.makedirs(prefs)
        env = dict(os.environ)
        # Settings from the fresh folder only, none from the machine's dconf.
        env["GSETTINGS_BACKEND"] = "memory"
        # No speech server is started: Orca still writes what it would say.
        env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(folder, "no-speech-server")
        self.process = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", os.ttyname(terminal)],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Held open until Orca has gone, whenever Orca opens it.
        self._orca_end = terminal
        self._read = 0
        self.wait_until_listening()

    def _take_turn(self, timeout=240.0):
        """Waits until no other session of this user runs Orca: Orca --replace
        kills every other Orca of the same user, on any display, so two
        sessions at once on one machine would end each other's screen reader.
        The turn is held until stop(), or until this process ends."""
        self._turn = open(os.path.join(tempfile.gettempdir(), f"numbrook-orca-{os.getuid()}.lock"), "w")
        deadline = time.monotonic() + timeout
        while True:
            try:
                fcntl.flock(self._turn, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return
            except BlockingIOError:
                if time.monotonic() > deadline:
                    raise AssertionError(f"another session ran Orca for {timeout:.0f} s") from None
                # Often enough to take the turn between the runs of a series.
                time.sleep(0.05)

    def _read_log(self):
        with open(self.log, "w", encoding="utf-8") as copy:
            pending = b""
            while True:
                try:
                    chunk = os.read(self._terminal, 65536)
                except OSError:  # Orca has gone
                    break
                if not chunk:
                    break
                pending += chunk
                *lines, pending = pending.split(b"\n")
                for line in lines:
                    text = line.decode("utf-8", errors="replace").rstrip("\r")
                    copy.write(text + "\n")
                    self._lines.append(text)

    def _check_running(self):
        if self.process.poll() is not None:
            # Killed (-9) as by an Orca started meanwhile outside these sessions.
            raise AssertionError(f"Orca ended with {self.process.returncode}")

    def wait_until_listening(self, timeout=30.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self._check_running()
            # The last of its listeners is registered: events are heard from now on.
            if "registering listener for: window:destroy" in self._text():
                return
            time.sleep(0.2)
        raise AssertionError("Orca did not start")

    def _text(self):
        return "\n".join(self._lines)

    def spoken(self):
        """Every utterance so far."""
        return [m.group(1) for line in list(self._lines) if (m := _SPOKEN.search(line))]

    def mark(self):
        """Starts a new step: hear() looks only at what is spoken from here on."""
        self._read = len(self.spoken())

    def since_mark(self):
        return self.spoken()[self._read:]

    def hear(self, *phrases, timeout=20.0):
        """Waits until every phrase was spoken, in order, since the mark, and
        returns what was spoken since then."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.since_mark()
            joined = " | ".join(said)
            position = 0
            for phrase in phrases:
                found = joined.find(phrase, position)
                if found < 0:
                    break
                position = found + len(phrase)
            else:
                self.wait_until_quiet()
                return self.since_mark()
            self._check_running()
            if time.monotonic() > deadline:
                raise AssertionError(f"Orca did not say {phrases!r}; it said {said!r}")
            time.sleep(0.2)

    def wait_until_quiet(self, quiet=0.5, timeout=10.0):
        """Waits until Orca has written nothing for a while, as a child listens
        to the end: Qt gives the screen reader 100 ms to pass on each key, and
        a key pressed while Orca is still busy reaches the program out of turn."""
        deadline = time.monotonic() + timeout
        count, since = len(self._lines), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            if len(self._lines) != count:
                count, since = len(self._lines), time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def press(self, *keys):
        """Presses keys one at a time in the window that has the keyboard
        focus, each held until Orca has echoed it. Qt passes every key to the
        screen reader and delivers it only on the answer; a lone Alt released
        before Orca answered its press reaches the menu bar twice, which
        switches its keyboard mode on and at once off again."""
        for key in keys:
            echoed = len(self.spoken())
            subprocess.run(["xdotool", "keydown", key], check=True)
            deadline = time.monotonic() + 2.0
            while len(self.spoken()) == echoed and time.monotonic() < deadline:
                time.sleep(0.02)
            time.sleep(0.05)
            subprocess.run(["xdotool", "keyup", key], check=True)
            time.sleep(0.1)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                # Orca often hangs in its own shutdown without a speech server.
                self.process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        os.close(self._orca_end)
        self._reader.join(timeout=5)
        os.close(self._terminal)
        self._turn.close()
