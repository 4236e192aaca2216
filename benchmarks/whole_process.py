#!/usr/bin/env python3
"""Whole-process measurements of the real game in an X display (run by hand).

Starts build/game/zorvik in a window of the given display with a profile of
its own (made by zorvik-sim, so the menu opens without asking for a name),
drives it with xdotool and reads the process from /proc:

  start-up     launch to the end of the loading thread (the moment the game
               could offer its menu), and the single-threaded time to decode
               every preloaded picture, measured in the same run by
               bench_preload_decode, for comparison
  memory       peak resident memory (VmHWM) after start-up and again after
               visiting the menu, the hall of fame, the map and a level
  idle CPU     share of one core over a window of seconds: the still menu
               (the window without the focus, so nothing on it moves), the
               animated menu (focused, the pointer resting on it) and the
               animated world map

  DISPLAY=:83 benchmarks/whole_process.py [--build build] [--seconds 30] [--shots DIR]
  DISPLAY=:83 benchmarks/whole_process.py --startup 3   # start-up alone, three times, each
                                                        # beside a one-thread decode

The machine's load average is printed with every figure: other work on the
machine slows a run down but changes little of the processor time it uses.
Needs xdotool, xwininfo and (for --shots) xwd, xwdtopnm and pnmtopng.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024


def process_cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def status_kb(pid, key):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1])
    return 0


def threads(pid):
    """Thread id -> (name, processor seconds) of every thread alive."""
    result = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
            with open(f"/proc/{pid}/task/{tid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            result[int(tid)] = (name, (int(fields[11]) + int(fields[12])) / CLOCK_TICKS)
        except OSError:
            pass
    return result


def load_average():
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def wait_for_loading(pid, start, timeout=120.0, seen=None):
    """Seconds since launch at which the loading work ended: the thread the
    game names "loading" came and went. A game that names no threads: the
    last of its own busy threads (not the main thread, not the renderer's)
    went, and no other one started within two seconds (the game's own start
    decodes on helper threads before the loading thread begins)."""
    busy = set()
    ended = None
    loading = None
    while time.monotonic() - start < timeout:
        if loading is not None:
            if not os.path.exists(f"/proc/{pid}/task/{loading}"):
                return time.monotonic() - start
            if seen is not None:
                seen.update(threads(pid))
            time.sleep(0.02)
            continue
        alive = threads(pid)
        if seen is not None:
            seen.update(alive)
        loading = next((tid for tid, (name, _) in alive.items() if name == "loading"), None)
        for tid, (name, cpu) in alive.items():
            if tid != pid and not name.startswith("llvmpipe") and name != "cursor" and cpu >= 0.3:
                busy.add(tid)
        if busy and not any(tid in alive for tid in busy):
            ended = ended or time.monotonic()
            if time.monotonic() - ended >= 2.0:
                return ended - start
        else:
            ended = None
        time.sleep(0.02)
    raise RuntimeError("loading did not end")


def cpu_share(pid, seconds):
    before, t0 = process_cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100.0 * (process_cpu_seconds(pid) - before) / (time.monotonic() - t0)


class Game:
    def __init__(self, build, home):
        # A runtime folder of its own: a copy of the game already running
        # elsewhere would otherwise hold the single-instance lock.
        os.makedirs(f"{home}/run", exist_ok=True)
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=f"{home}/data",
                   XDG_CONFIG_HOME=f"{home}/config", XDG_RUNTIME_DIR=f"{home}/run")
        self.t0 = time.monotonic()
        self.proc = subprocess.Popen([f"{build}/game/zorvik"], cwd=f"{build}/game", env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.pid = self.proc.pid
        self.window = None

    def find_window(self):
        for _ in range(200):
            out = subprocess.run(["xdotool", "search", "--pid", str(self.pid), "--name", "."],
                                 capture_output=True, text=True).stdout.split()
            if out:
                self.window = out[0]
                return
            time.sleep(0.05)
        raise RuntimeError("no window")

    def click(self, x, y):
        # The pointer comes from beside the spot: a button that began to listen
        # under a resting pointer takes the click only after it moved.
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y - 8)])
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y), "click", "1"])

    def move(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y)])

    def focus(self):
        subprocess.run(["xdotool", "windowfocus", self.window])

    def unfocus(self):
        root = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
        root_id = next(line.split()[3] for line in root.splitlines() if "Window id" in line)
        subprocess.run(["xdotool", "windowfocus", root_id])

    def end(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def shot(folder, name):
    if not folder:
        return
    xwd = subprocess.run(["xwd", "-root", "-silent"], capture_output=True).stdout
    pnm = subprocess.run(["xwdtopnm"], input=xwd, capture_output=True).stdout
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(subprocess.run(["pnmtopng"], input=pnm, capture_output=True).stdout)


def make_home(build):
    home = tempfile.mkdtemp(prefix="zorvik-whole-")
    subprocess.run([f"{build}/tools/sim/zorvik-sim", "data/levels/level_2.xml", "--max-seconds", "1",
                    "--user-folder", home], cwd=f"{build}/game", check=True, capture_output=True)
    os.makedirs(f"{home}/config/Zorvik", exist_ok=True)
    with open(f"{home}/config/Zorvik/settings.ini", "w") as f:
        f.write("ScreenMode=dword:0\nInProgress=dword:0\nCustomCursors=dword:1\n")
    return home


def single_thread_decode(build):
    """Seconds (wall, processor) one thread takes to decode every picture the
    game preloads, and the MiB those pictures hold decoded."""
    out = subprocess.run([f"{build}/benchmarks/bench_preload_decode", "--benchmark_format=csv"],
                         cwd=f"{build}/game", capture_output=True, text=True).stdout
    header = None
    for line in out.splitlines():
        if line.startswith("name,"):
            header = [field.strip('"') for field in line.split(",")]
        if line.startswith('"DecodeEveryPreloadedPicture'):
            fields = line.split(",")
            scale = {"ns": 1e9, "us": 1e6, "ms": 1e3, "s": 1.0}[fields[4].strip('"')]
            mib = float(fields[header.index("decoded_MiB")]) if header and "decoded_MiB" in header else 0.0
            return float(fields[2]) / scale, float(fields[3]) / scale, mib
    return None


def decoded_sounds_mib(home):
    """The sound effects the game decoded, as its decoded-sound cache holds them."""
    total = 0
    for folder, _, files in os.walk(f"{home}/data/Zorvik/cached"):
        total += sum(os.path.getsize(os.path.join(folder, name)) for name in files)
    return total / (1024 * 1024)


def thread_kind(name):
    for kind in ("llvmpipe", "decoding", "loading", "cursor", "zorvik"):
        if name.startswith(kind):
            return "main" if kind == "zorvik" else kind
    return "other"


def startup_only(build, runs):
    """Launch to the end of loading, again and again, each launch followed
    by the one-thread decode, with the processor time of each kind of thread."""
    for run in range(runs):
        home = make_home(build)
        game = Game(build, home)
        try:
            seen = {}
            loaded = wait_for_loading(game.pid, game.t0, seen=seen)
            cpu = process_cpu_seconds(game.pid)
            load = load_average()
        finally:
            game.end()
            shutil.rmtree(home, ignore_errors=True)
        kinds = {}
        for name, seconds in seen.values():
            kinds[thread_kind(name)] = kinds.get(thread_kind(name), 0.0) + seconds
        decode = single_thread_decode(build)
        by_kind = ", ".join(f"{kind} {seconds:.2f}" for kind, seconds in sorted(kinds.items()))
        print(f"run {run + 1}: loaded after {loaded:.2f} s, processor {cpu:.2f} s ({by_kind}) (load {load}); "
              f"one-thread decode {decode[0]:.2f} s, processor {decode[1]:.2f} s (load {load_average()})",
              flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build")
    parser.add_argument("--seconds", type=float, default=30.0)
    parser.add_argument("--shots", default="")
    parser.add_argument("--startup", type=int, default=0, metavar="RUNS",
                        help="measure only the start-up, this many times")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    if args.startup:
        startup_only(build, args.startup)
        return 0
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    home = make_home(build)
    rows = []

    def report(what, value, unit):
        rows.append((what, value, unit, load_average()))
        print(f"{what:<46} {value:>9.1f} {unit:<6} (load {rows[-1][3]})", flush=True)

    game = Game(build, home)
    try:
        game.find_window()
        # Start-up is measured beside the clicks: a click during the logos
        # moves them on, as a player's would.
        startup = {}

        def measure_startup():
            startup["loaded"] = wait_for_loading(game.pid, game.t0)
            startup["cpu"] = process_cpu_seconds(game.pid)
            time.sleep(1.0)
            startup["memory"] = status_kb(game.pid, "VmHWM") / 1024
            startup["load"] = load_average()

        watcher = threading.Thread(target=measure_startup)
        watcher.start()
        # The loading screen's continue button, once it shows after the logos
        # (clicks before that land on nothing, and on the menu they land
        # beside its buttons); then the menu slides in. On a busy machine
        # loading can end after the logos: the button comes a while later.
        shot_taken = False
        while watcher.is_alive() or time.monotonic() - game.t0 < max(40.0, startup["loaded"] + 10.0):
            if not shot_taken and time.monotonic() - game.t0 > 21.0:
                shot(args.shots, "1-loading-screen")
                shot_taken = True
            game.click(300, 500)
            time.sleep(1.0)
        watcher.join()
        report("launch to end of loading", startup["loaded"], "s")
        report("  processor time used by then", startup["cpu"], "s")
        report("peak resident memory after start-up", startup["memory"], "MiB")
        time.sleep(6.0)
        game.move(400, 420)
        shot(args.shots, "2-menu")
        report("animated menu, focused: CPU", cpu_share(game.pid, args.seconds), "%")
        game.unfocus()
        time.sleep(1.0)
        report("still menu (no focus): CPU", cpu_share(game.pid, args.seconds), "%")
        game.focus()
        game.click(647, 314)  # hall of fame
        time.sleep(8.0)
        shot(args.shots, "3-hall-of-fame")
        game.click(400, 300)  # the first visit's help note
        time.sleep(2.0)
        game.click(400, 544)  # its way back to the menu
        time.sleep(6.0)
        game.click(647, 190)  # adventure: the world map
        time.sleep(6.0)
        game.move(400, 300)
        shot(args.shots, "4-map")
        report("animated map, focused: CPU", cpu_share(game.pid, args.seconds), "%")
        game.move(64, 332)  # the level the profile stands on
        time.sleep(1.0)
        game.click(64, 332)
        time.sleep(8.0)
        shot(args.shots, "5-level")
        report("peak resident memory after every screen", status_kb(game.pid, "VmHWM") / 1024, "MiB")
    finally:
        game.end()
        sounds = decoded_sounds_mib(home)
        shutil.rmtree(home, ignore_errors=True)
    decode = single_thread_decode(build)
    if decode is not None:
        report("one thread decoding every preloaded picture", decode[0], "s")
        report("  its processor time", decode[1], "s")
        # Held: every preloaded picture and every decoded sound effect.
        report("pictures held, decoded", decode[2], "MiB")
        report("sound effects held, decoded", sounds, "MiB")
        report("memory target: 1.25 x held + 50 MB", 1.25 * (decode[2] + sounds) + 50e6 / 2**20, "MiB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
