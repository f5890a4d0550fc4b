#!/usr/bin/env python3
"""The beep on time: from the "Check Answer" press of a wrong answer to the
face painted and to the beep's first sound, for the first wrong answer of a
run and for the later ones.

Starts its own PulseAudio with a null sink in a private runtime folder,
records the sink's monitor with parec, and runs beep_bench (the real program
on the desktop platform) several times; each run prints its presses and
paints on the monotonic clock, and each beep is the first sound heard after
its press. The sound figure includes the recorder's own delay, the same for
every beep. Prints every check and the medians.

usage: beep.py BIN_DIR [runs] [checks per run]"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

RATE = 44100
CHUNK_FRAMES = 220   # 5 ms of 16-bit mono
SILENCE_BEFORE = 0.05  # a beep starts after this much silence
THRESHOLD = 200      # sample magnitude that counts as sound


class Recorder:
    """Times every onset of sound on the null sink's monitor."""

    def __init__(self, env):
        self.onsets = []
        self.process = subprocess.Popen(
            ["parec", "-d", "numbrook_bench.monitor", "--raw", "--format=s16le", f"--rate={RATE}",
             "--channels=1", "--latency-msec=5"], env=env, stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._listen, daemon=True)
        self.thread.start()

    def _listen(self):
        quiet_since = time.monotonic()
        sounding = False
        stream = self.process.stdout
        while True:
            chunk = stream.read1(CHUNK_FRAMES * 2) if hasattr(stream, "read1") else stream.read(CHUNK_FRAMES * 2)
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
        self.process.terminate()
        self.process.wait(timeout=5)
        self.thread.join(timeout=5)


def start_pulseaudio(work, env):
    socket = os.path.join(work, "pulse-native")
    daemon = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
         "--disallow-exit=no", "--log-target=stderr", "--log-level=error",
         "-L", f"module-native-protocol-unix socket={socket} auth-anonymous=1",
         "-L", f"module-null-sink sink_name=numbrook_bench rate={RATE}",
         "-L", "module-always-sink"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 10
    while not os.path.exists(socket):
        if daemon.poll() is not None or time.monotonic() > deadline:
            raise SystemExit("beep.py: PulseAudio did not start")
        time.sleep(0.05)
    env["PULSE_SERVER"] = "unix:" + socket
    subprocess.run(["pactl", "set-default-sink", "numbrook_bench"], env=env, check=True)
    return daemon


def run_once(bench, checks, env, recorder):
    output = subprocess.run([bench, str(checks)], env=env, capture_output=True, text=True, timeout=120)
    if output.returncode != 0:
        raise SystemExit(f"beep.py: beep_bench failed\n{output.stderr}")
    time.sleep(0.5)  # the last beep reaches the recorder
    rows = []
    for line in output.stdout.splitlines():
        words = line.split()
        if words[0] != "check":
            continue
        press, painted = int(words[3]) / 1e9, int(words[5]) / 1e9
        heard = [onset for onset in recorder.onsets if onset > press]
        sound = (heard[0] - press) * 1000 if heard and heard[0] - press < 1.0 else None
        rows.append((int(words[1]), (painted - press) * 1000, sound))
    return rows


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else float("nan")


def main():
    bin_dir = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    checks = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    work = tempfile.mkdtemp(prefix="numbrook-beep-")
    env = dict(os.environ, XDG_RUNTIME_DIR=os.path.join(work, "runtime"), HOME=os.path.join(work, "home"),
               QT_QPA_PLATFORM="offscreen")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
    os.makedirs(env["HOME"])
    daemon = start_pulseaudio(work, env)
    recorder = Recorder(env)
    try:
        time.sleep(0.5)
        first, later = [], []
        print(f"{'run':>3} {'check':>5} {'face painted ms':>16} {'first sound ms':>15}")
        for run in range(1, runs + 1):
            for check, paint, sound in run_once(os.path.join(bin_dir, "beep_bench"), checks, env, recorder):
                (first if check == 1 else later).append((paint, sound))
                shown = f"{sound:15.1f}" if sound is not None else f"{'not heard':>15}"
                print(f"{run:>3} {check:>5} {paint:16.1f} {shown}")
        print()
        print(f"medians of {runs} runs           {'face painted ms':>16} {'first sound ms':>15}")
        for name, rows in (("first wrong answer", first), ("later wrong answers", later)):
            print(f"{name:<31}{median([p for p, _ in rows]):16.1f} {median([s for _, s in rows]):15.1f}")
        unheard = sum(1 for _, s in first + later if s is None)
        gap = median([s for _, s in first]) - median([s for _, s in later])
        print(f"first minus later, first sound: {gap:.1f} ms (target: no more than 16){'' if not unheard else f'; {unheard} beeps not heard'}")
    finally:
        recorder.stop()
        daemon.terminate()
        daemon.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
