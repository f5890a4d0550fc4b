"""A PulseAudio of its own with a null sink whose monitor is recorded, and
the program's beep_bench run against it: shared by the beep's test
(tests/platform/beep_sound.py) and its timing (bench/beep.py).

The server lives in a private runtime folder and home, so it meets no other
PulseAudio of the machine, and every process started here is ended by close()
or by leaving the `with` block."""
import os
import shutil
import signal
import subprocess
import tempfile
import threading
import time

RATE = 44100
CHUNK_FRAMES = 220     # 5 ms of 16-bit mono
SILENCE_BEFORE = 0.05  # a beep starts after this much silence
THRESHOLD = 200        # sample magnitude that counts as sound
SINK = "numbrook_sink"


class Recorder:
    """Times every onset of sound on the null sink's monitor."""

    def __init__(self, env):
        self.onsets = []
        self.process = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5"], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._listen, daemon=True)
        self.thread.start()

    def _listen(self):
        quiet_since = time.monotonic()
        sounding = False
        stream = self.process.stdout
        while True:
            chunk = stream.read1(CHUNK_FRAMES * 2)
            if not chunk:
                return
            now = time.monotonic()
            samples = memoryview(chunk[: len(chunk) // 2 * 2]).cast("h")
            loud = any(abs(s) > THRESHOLD for s in samples)
            if loud and not sounding and now - quiet_since >= SILENCE_BEFORE:
                self.onsets.append(now)
            if loud:
                sounding = True
            elif sounding:
                sounding = False
                quiet_since = now

    def stop(self):
        stop_process(self.process)
        self.thread.join(timeout=5)


def stop_process(process, timeout=5):
    """Ends a process started here, by force if it does not end by itself."""
    if process.poll() is None:
        process.send_signal(signal.SIGCONT)  # one stopped on purpose must hear the request
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=timeout)


class SoundServer:
    """A private PulseAudio with the null sink as its default, and a recorder
    on the sink's monitor. `env` is the environment for programs that are to
    play on it. With server=False only the private folders are made, and
    PULSE_SERVER points at a socket nobody serves."""

    def __init__(self, server=True):
        self.work = tempfile.mkdtemp(prefix="numbrook-sound-")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"),
                        HOME=os.path.join(self.work, "home"), XDG_CACHE_HOME=os.path.join(self.work, "cache"),
                        QT_QPA_PLATFORM="offscreen")
        self.env.pop("XDG_DATA_HOME", None)
        self.env.pop("XDG_CONFIG_HOME", None)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        os.makedirs(self.env["HOME"])
        self.socket = os.path.join(self.work, "pulse-native")
        self.env["PULSE_SERVER"] = "unix:" + self.socket
        self.daemon = None
        self.recorder = None
        if server:
            try:
                self._start()
            except BaseException:
                self.close()
                raise

    def _start(self):
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-exit=no", "--log-target=stderr", "--log-level=error",
             "-L", f"module-native-protocol-unix socket={self.socket} auth-anonymous=1",
             "-L", f"module-null-sink sink_name={SINK} rate={RATE}",
             "-L", "module-always-sink"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.path.exists(self.socket):
            if self.daemon.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("PulseAudio did not start")
            time.sleep(0.05)
        subprocess.run(["pactl", "set-default-sink", SINK], env=self.env, check=True, timeout=10)
        self.recorder = Recorder(self.env)
        self._warm_up()

    def _warm_up(self):
        """A freshly started recorder hears nothing for a while, and a fresh
        server's first sound comes late: tones are played until one is heard,
        so that the first beep measured is timed like the later ones."""
        tone = b"".join(int(8000 if (i // 50) % 2 else -8000).to_bytes(2, "little", signed=True)
                        for i in range(RATE // 10))
        deadline = time.monotonic() + 10
        while not self.recorder.onsets:
            if time.monotonic() > deadline:
                raise RuntimeError("the recorder hears nothing on the null sink")
            subprocess.run(["pacat", "-d", SINK, "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1"],
                           input=tone, env=self.env, timeout=10, check=True)
            time.sleep(0.3)
        time.sleep(0.2)
        self.recorder.onsets.clear()

    def samples(self):
        """The names of the sounds in the server's sample cache."""
        listing = subprocess.run(["pactl", "list", "samples", "short"], env=self.env, capture_output=True,
                                 text=True, timeout=10, check=True).stdout
        return {line.split("\t")[1] for line in listing.splitlines() if "\t" in line}

    def onsets(self):
        return list(self.recorder.onsets) if self.recorder else []

    def close(self):
        if self.recorder:
            self.recorder.stop()
            self.recorder = None
        if self.daemon:
            stop_process(self.daemon, timeout=10)
            self.daemon = None
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class BenchRun:
    """What one run of beep_bench printed: its checks (number, press, painted,
    on the monotonic clock in seconds) and the bells it rang."""

    def __init__(self, lines, returncode):
        self.returncode = returncode
        self.checks = []
        self.bells = []
        for line in lines:
            words = line.split()
            if words and words[0] == "check":
                self.checks.append((int(words[1]), int(words[3]) / 1e9, int(words[5]) / 1e9))
            elif words and words[0] == "bell":
                self.bells.append(int(words[1]) / 1e9)

    def after(self, press, times, within):
        """The first of times after a press and within that many seconds, or None."""
        later = [t for t in times if press < t < press + within]
        return later[0] if later else None


def run_bench(bench, env, checks, interval_ms=1000, answers="wrong", timeout=120, on_check=None):
    """Runs beep_bench and returns its BenchRun. on_check(number) is called as
    each check is printed; the run is ended after timeout seconds and then
    counts as failed."""
    process = subprocess.Popen([bench, str(checks), str(interval_ms), answers], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True)
    timer = threading.Timer(timeout, process.kill)
    timer.start()
    lines = []
    try:
        for line in process.stdout:
            lines.append(line)
            if on_check and line.startswith("check "):
                on_check(int(line.split()[1]))
        errors = process.stderr.read()
        returncode = process.wait()
    finally:
        timer.cancel()
        stop_process(process)
    run = BenchRun(lines, returncode)
    run.errors = errors
    return run
