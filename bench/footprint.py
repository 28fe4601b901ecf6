#!/usr/bin/env python3
"""The game's footprint, measured as a player's machine sees it, each figure against its goal.

  bench/footprint.py [--build DIR] [--baseline DIR] [--runs N] [--no-build]

Builds the Release tree (build-rel, no sanitizer) unless --no-build, then measures whole runs of
the game and a few of the benchmarks in bench/:
  - what one game hour of the idle tank writes to the data folder (strace), and the lock calls;
  - the contact search with 200 and 1000 food pieces; the UI's pointer handling in a no-food frame;
  - a headless start to exit (`frames 1`); a window's first frame, memory and idle CPU on a virtual
    display (Xvfb, no GPU: software OpenGL), skipped with a line when no display can be had;
  - headless fast-forward (`advance 3600`) of the idle tank and of feeding every 29 s;
  - memory once the first dialog has laid out its text (headless);
  - marlo.log rotation; the benchmarks compared side by side (the preference store against a
    whole-file store at equal durability, the 50-food frame against the engine frame).
With --baseline DIR (another Release build folder, e.g. one of main), every figure is measured on
both and shown side by side. Times are min / median over the runs.
"""
import argparse
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NOW = "2026-01-01T09:00:00Z"
GAME_HOUR = 3600


def headless(marlo, script, data, clock=("--now", NOW)):
    """Runs a headless script; returns its wall time in seconds."""
    start = time.monotonic()
    proc = subprocess.run([str(marlo), "--headless", "--script", "-", "--data-dir", str(data), *clock, "--lang", "ja"],
                          input=script, text=True, capture_output=True)
    wall = time.monotonic() - start
    if proc.returncode != 0:
        raise RuntimeError(f"headless run failed ({proc.returncode}): {proc.stderr[-500:]}")
    return wall


def peak_rss_mib(marlo, script, data):
    """The largest resident size of one headless run, in MiB (measured by a Python child of its own,
    whose children's peak is this run's alone)."""
    code = ("import resource,subprocess,sys;"
            "subprocess.run(sys.argv[1:],input=sys.stdin.read(),text=True,capture_output=True,check=True);"
            "print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)")
    out = subprocess.run([sys.executable, "-c", code, str(marlo), "--headless", "--script", "-", "--data-dir",
                          str(data), "--now", NOW, "--lang", "ja"], input=script, text=True,
                         capture_output=True, check=True)
    return int(out.stdout.strip()) / 1024


def spread(values):
    return (min(values), statistics.median(values))


def booted_folder(marlo, parent, name, clock=("--now", NOW)):
    """A data folder in which the game has already run once, as on a player's machine."""
    folder = Path(parent) / name
    folder.mkdir()
    headless(marlo, "frames 1\n", folder, clock)
    return folder


# --- what a game hour writes ----------------------------------------------------------------------

WRITE = re.compile(r"^\d+\s+(?:pwrite64|write|pwritev)\((\d+)<([^>]*)>.*\)\s+=\s+(\d+)")
LOCK = re.compile(r"^\d+\s+fcntl\(\d+(?:<[^>]*>)?, F_(?:OFD_)?SETLKW?")


def disk_per_hour(marlo, tmp):
    data = booted_folder(marlo, tmp, "disk")
    trace = Path(tmp) / "disk.strace"
    subprocess.run(["strace", "-f", "-y", "-e", "trace=pwrite64,write,pwritev,fcntl", "-o", str(trace), str(marlo),
                    "--headless", "--script", "-", "--data-dir", str(data), "--now", NOW],
                   input=f"advance {GAME_HOUR}\n", text=True, capture_output=True, check=True)
    written = writes = locks = 0
    for line in trace.read_text(errors="replace").splitlines():
        if m := WRITE.match(line):
            if m.group(2).startswith(str(data)):
                written += int(m.group(3))
                writes += 1
        elif LOCK.match(line):
            locks += 1
    return {"mb": written / 1e6, "writes": writes, "locks": locks}


# --- benchmarks ---------------------------------------------------------------------------------------

def benchmarks(bench, pattern, reps):
    """Per benchmark: the min and median over repetitions of its time (µs), and its counters."""
    if not bench.exists():
        return {}
    out = subprocess.run([str(bench), f"--benchmark_filter={pattern}", f"--benchmark_repetitions={reps}",
                          "--benchmark_min_time=0.2", "--benchmark_format=json"], capture_output=True, text=True)
    if out.returncode != 0:
        return {}
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    runs = {}
    for b in json.loads(out.stdout)["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        entry = runs.setdefault(b["run_name"], {"times": [], "counters": {}})
        entry["times"].append(b["real_time"] * scale[b["time_unit"]])
        for key in ("commits",):
            if key in b:
                entry["counters"][key] = b[key]
    return {name: {"us": spread(e["times"]), **e["counters"]} for name, e in runs.items()}


# --- starts and fast-forward ------------------------------------------------------------------------

def headless_start(marlo, tmp, runs):
    data = booted_folder(marlo, tmp, "start")
    return spread([headless(marlo, "frames 1\n", data) * 1000 for _ in range(runs)])


def fast_forward(marlo, tmp, script, name, runs):
    times = []
    for i in range(runs):
        data = booted_folder(marlo, tmp, f"{name}{i}")
        times.append(headless(marlo, script, data))
    best, median = spread(times)
    return (GAME_HOUR / median, GAME_HOUR / best)


def feeding_script():
    return "".join("key f\nadvance 29\n" for _ in range(GAME_HOUR // 29)) + f"advance {GAME_HOUR % 29}\n"


def dialog_memory(marlo, tmp):
    data = booted_folder(marlo, tmp, "dialog")
    boot = peak_rss_mib(marlo, "frames 1\n", data)
    # The quit dialog, and a tap beside its window, which lays its texts out as a pointer does.
    after = peak_rss_mib(marlo, "frames 1\nkey back\nadvance 1\ntap 0 -3\n", data)
    return {"boot": boot, "dialog": after}


def log_rotation(marlo, tmp):
    data = booted_folder(marlo, tmp, "log")
    log = data / "marlo.log"
    with open(log, "a") as f:
        f.write(("[INFO] filler line of an old session\n" * 40000))
    headless(marlo, "frames 1\n", data)
    older = data / "marlo.log.1"
    return {"log": log.stat().st_size, "older": older.stat().st_size if older.exists() else None,
            "files": sorted(p.name for p in data.glob("marlo.log*"))}


# --- the window on a virtual display ----------------------------------------------------------------

class VirtualDisplay:
    """An Xvfb server of our own when there is no display; nothing when one is set."""

    def __init__(self):
        self.proc = None
        self.display = os.environ.get("DISPLAY")
        if self.display:
            return
        for n in range(90, 110):
            if not Path(f"/tmp/.X11-unix/X{n}").exists() and not Path(f"/tmp/.X{n}-lock").exists():
                break
        try:
            self.proc = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except FileNotFoundError:
            return
        for _ in range(100):
            if Path(f"/tmp/.X11-unix/X{n}").exists():
                self.display = f":{n}"
                return
            time.sleep(0.05)

    def close(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait(10)


def cpu_seconds(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_mib(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    return 0.0


def window_run(marlo, probe, display, data, measure_idle):
    env = {k: v for k, v in os.environ.items() if k not in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER")}
    env.update(DISPLAY=display, LD_PRELOAD=str(probe))
    start = time.monotonic()
    proc = subprocess.Popen([str(marlo), "--data-dir", str(data), "--lang", "ja"], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    first = []

    def read():
        for line in proc.stderr:
            if line.startswith("first-frame ") and not first:
                first.append(float(line.split()[1]) - start)

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    deadline = time.monotonic() + 20
    while not first and time.monotonic() < deadline and proc.poll() is None:
        time.sleep(0.005)
    result = {"first_ms": first[0] * 1000 if first else None}
    if measure_idle and first:
        time.sleep(3)
        c0, t0 = cpu_seconds(proc.pid), time.monotonic()
        time.sleep(10)
        result["cpu"] = 100 * (cpu_seconds(proc.pid) - c0) / (time.monotonic() - t0)
        result["rss"] = rss_mib(proc.pid)
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    return result


def past_first_dialogs(marlo, data):
    """Answers the dialogs a first start shows (the welcome), so the window opens on the tank."""
    for _ in range(5):
        proc = subprocess.run([str(marlo), "--headless", "--script", "-", "--data-dir", str(data), "--lang", "ja"],
                              input="frames 1\ndump\n", text=True, capture_output=True, check=True)
        dialog = json.loads(proc.stdout.splitlines()[-1]).get("dialog")
        if not dialog:
            return
        subprocess.run([str(marlo), "--headless", "--script", "-", "--data-dir", str(data), "--lang", "ja"],
                       input=f'frames 1\ndialog "{dialog["buttons"][0]}"\nadvance 1\n', text=True,
                       capture_output=True, check=True)


def window_figures(marlo, probe, display, tmp, runs):
    # The window runs on the real clock: so does the boot before it, past its first dialogs.
    data = booted_folder(marlo, tmp, "window", clock=())
    past_first_dialogs(marlo, data)
    idle = window_run(marlo, probe, display, data, True)
    firsts = [idle["first_ms"]] + [window_run(marlo, probe, display, data, False)["first_ms"] for _ in range(runs - 1)]
    firsts = [f for f in firsts if f is not None]
    return {"first": spread(firsts) if firsts else None, "rss": idle.get("rss"), "cpu": idle.get("cpu")}


# --- one build, every figure ----------------------------------------------------------------------------

BENCH_PATTERN = ("BM_ContactSearch|BM_NoFoodFrame|BM_GameFrameWithFood/50$|BM_EngineFrame|BM_GrowModel|"
                 "PreferenceStoreWrite/Surviving|WholeFileWrite/Surviving")


def measure(build, probe, display, runs, label):
    marlo, bench = build / "marlo", build / "bench" / "marlo_bench"
    print(f"measuring {label} ({build}) ...", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="marlo-footprint-") as tmp:
        f = {"disk": disk_per_hour(marlo, tmp)}
        f["bench"] = benchmarks(bench, BENCH_PATTERN, max(3, runs // 2))
        f["start"] = headless_start(marlo, tmp, runs * 2)
        f["idle_ff"] = fast_forward(marlo, tmp, f"advance {GAME_HOUR}\n", "idle", max(3, runs // 3))
        f["feed_ff"] = fast_forward(marlo, tmp, feeding_script(), "feed", max(3, runs // 3))
        f["dialog"] = dialog_memory(marlo, tmp)
        f["log"] = log_rotation(marlo, tmp)
        f["window"] = window_figures(marlo, probe, display, tmp, runs) if display else None
    return f


# --- printing -------------------------------------------------------------------------------------------

def ok(flag):
    return "ok " if flag else "OVER"


def times(t, unit, digits=1):
    return f"{t[0]:.{digits}f} / {t[1]:.{digits}f} {unit}" if t else "n/a"


def bench_time(f, name):
    entry = f["bench"].get(name)
    return entry["us"] if entry else None


def rows(f):
    """(figure, measured text, goal text, met) for one build."""
    d, out = f["disk"], []
    out.append(("written to disk per game hour (idle tank)",
                f"{d['mb']:.2f} MB in {d['writes']} writes, {d['locks']} lock calls", "<= 8 MB", d["mb"] <= 8))
    for pieces, goal in ((200, 20), (1000, 100)):
        t = bench_time(f, f"BM_ContactSearch/{pieces}")
        out.append((f"contact search, {pieces} food pieces", times(t, "us", 2), f"<= {goal} us",
                    bool(t) and t[1] <= goal))
    frame, pointer = bench_time(f, "BM_NoFoodFrame"), bench_time(f, "BM_NoFoodFramePointerHandling")
    if frame and pointer:
        share = 100 * pointer[1] / frame[1]
        out.append(("share of a no-food frame in UI pointer handling (pointer resting)",
                    f"{share:.1f} % ({pointer[1]:.3f} of {frame[1]:.3f} us)", "no UI tree built (< 5 %)", share < 5))
    else:
        out.append(("share of a no-food frame in UI pointer handling (pointer resting)", "n/a", "no UI tree built",
                    False))
    out.append(("headless start to exit (frames 1)", times(f["start"], "ms"), "<= 25 ms", f["start"][1] <= 25))
    w = f["window"]
    if w and w["first"]:
        out.append(("window, no GPU: first frame", times(w["first"], "ms"), "<= 120 ms", w["first"][1] <= 120))
        out.append(("window, no GPU: memory (resident, idle)", f"{w['rss']:.1f} MiB", "<= 40 MiB", w["rss"] <= 40))
        out.append(("window, no GPU: idle CPU", f"{w['cpu']:.1f} % of a core", "<= 5 %", w["cpu"] <= 5))
    else:
        out.append(("window figures", "skipped: no display (DISPLAY unset and no Xvfb)", "", True))
    for key, what, goal in (("idle_ff", "idle tank", 10000), ("feed_ff", "feeding every 29 s", 5000)):
        median, best = f[key]
        out.append((f"headless fast-forward (advance 3600), {what}", f"{best:,.0f}x / {median:,.0f}x real time",
                    f">= {goal:,}x", median >= goal))
    m = f["dialog"]
    out.append(("memory once the first dialog has laid out its text (headless)",
                f"{m['boot']:.1f} MiB at boot, {m['dialog']:.1f} MiB after", "<= 30 MB", m["dialog"] * 1.048576 <= 30))
    lg = f["log"]
    rotated = lg["older"] is not None and lg["log"] < 1 << 20 and len(lg["files"]) == 2
    older = f"{lg['older'] / 1024:.0f} KiB" if lg["older"] is not None else "none"
    out.append(("marlo.log after a session on a 1.5 MiB log", f"{lg['log'] / 1024:.0f} KiB + older file {older}",
                "rotated at 1 MiB, one older file", rotated))
    return out


def comparisons(f):
    """The side-by-side benchmark ratios."""
    out = []
    pairs = (("store vs whole file, surviving an app kill (WAL+NORMAL vs rename without fsync)",
              "PreferenceStoreWrite/SurvivingAppKill", "WholeFileWrite/SurvivingAppKill"),
             ("store vs whole file, surviving power loss (FULL vs fsync and rename)",
              "PreferenceStoreWrite/SurvivingPowerLoss", "WholeFileWrite/SurvivingPowerLoss"),
             ("50-food frame with its draw list vs the engine frame", "BM_GameFrameWithFood/50", "BM_EngineFrame"))
    for what, a, b in pairs:
        ta, tb = bench_time(f, a), bench_time(f, b)
        text = f"{ta[1]:.1f} us vs {tb[1]:.1f} us: {ta[1] / tb[1]:.2f}x" if ta and tb else "n/a"
        out.append((what, text))
    grow = f["bench"].get("BM_GrowModelRecomputation")
    if grow:
        out.append(("growth recomputation", f"{grow['us'][1]:.1f} us, {grow.get('commits', 0):.2f} commits each"))
    return out


def report(now, base):
    width = 66
    print()
    print(f"{'figure':<{width}} {'measured (min / median)':<44} {'goal':<30} ")
    print("-" * (width + 80))
    base_rows = rows(base) if base else None
    for i, (what, text, goal, met) in enumerate(rows(now)):
        print(f"{what:<{width}} {text:<44} {goal:<30} {ok(met) if goal else ''}")
        if base_rows:
            print(f"{'  baseline':<{width}} {base_rows[i][1]:<44}")
    print()
    print("side by side")
    base_cmp = comparisons(base) if base else None
    for i, (what, text) in enumerate(comparisons(now)):
        print(f"  {what:<{width + 10}} {text}")
        if base_cmp:
            print(f"  {'  baseline':<{width + 10}} {base_cmp[i][1]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=ROOT / "build-rel")
    parser.add_argument("--baseline", type=Path)
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--no-build", action="store_true")
    args = parser.parse_args()
    if not args.no_build:
        subprocess.run([str(ROOT / "scripts" / "deps.sh"), "--bench"], check=True)
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(args.build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DMARLO_SANITIZE=OFF", "-DMARLO_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", str(args.build), "-j", os.environ.get("MARLO_BUILD_JOBS", "6"),
                        "--target", "marlo", "marlo_bench", "marlo_present_probe"], check=True)
    probe = args.build / "bench" / "libmarlo_present_probe.so"
    display = VirtualDisplay()
    try:
        now = measure(args.build.resolve(), probe, display.display, args.runs, "this build")
        base = measure(args.baseline.resolve(), probe, display.display, args.runs, "baseline") if args.baseline else None
    finally:
        display.close()
    report(now, base)


if __name__ == "__main__":
    main()
