#!/usr/bin/env python3
"""The game's footprint, measured as a player's machine sees it, each figure against its goal.

  bench/footprint.py [--build DIR] [--baseline DIR] [--runs N] [--no-build] [--tank N ...]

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
Then, per tank (the default one of a first start, the full one of a player who bought everything
the shop allows, and N seeded decorations for each --tank N): the headless start, the layout's
save and what it logs, and the window's first frame, memory and idle CPU, with the SDL anchor
(bench/probe: a plain SDL program, the same window, run interleaved with the game) beside the
starts; the window's idle CPU with the first start's dialog open; assets and package sizes.
With --baseline DIR (another Release build folder, e.g. one of main), every figure is measured on
both and shown side by side. Times are min / median over the runs.
"""
import argparse
import json
import shutil
import sqlite3
import tarfile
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


# --- tanks ---------------------------------------------------------------------------------------------

DECORATION, LIGHT, BUBBLE, BACKGROUND, BGM = 1, 2, 3, 4, 5
ACTIVE = 11


def tank_items(tank):
    """(master_id, type) of every placed item of a tank: "full" is every copy the shop sells of
    each decoration, light and bubble set, with a background and a track; a number is that many
    decorations, the kinds in turn, with a background."""
    masters = json.loads((ROOT / "assets" / "Jsons" / "item_master.json").read_text())
    if tank == "full":
        items = [(m["master_id"], m["type"]) for m in masters if m["type"] in (DECORATION, LIGHT, BUBBLE)
                 for _ in range(m["max_count"])]
        first = {t: next(m["master_id"] for m in masters if m["type"] == t) for t in (BACKGROUND, BGM)}
        return items + [(first[BACKGROUND], BACKGROUND), (first[BGM], BGM)]
    kinds = [m["master_id"] for m in masters if m["type"] == DECORATION]
    return [(kinds[i % len(kinds)], DECORATION) for i in range(int(tank))] + [(401, BACKGROUND)]


def seeded_folder(marlo, parent, name, tank, clock=("--now", NOW)):
    """A data folder of a game that has run once with the tank's items placed (the default tank:
    what a first start makes). The items reach the save the way an older build's item database
    does: the game takes them over at its first start."""
    folder = Path(parent) / name
    folder.mkdir()
    if tank != "default":
        db = folder / "layout.db"
        shutil.copy(marlo.parent / "assets" / "Databases" / "layout.db", db)
        rows = []
        for i, (master, kind) in enumerate(tank_items(tank)):
            x, y = -3 + 6 * (i % 13) / 12, -4.5 + 9 * ((i // 13) % 10) / 9
            rows.append((i + 1, master, x, y, ACTIVE, kind, i + 1))
        with sqlite3.connect(db) as c:
            c.executemany("INSERT INTO items VALUES (?, ?, ?, ?, ?, ?, ?)", rows)
        c.close()
    headless(marlo, "frames 1\n", folder, clock)
    return folder


def anchor_env(**extra):
    env = {k: v for k, v in os.environ.items() if k not in ("SDL_VIDEODRIVER", "SDL_AUDIODRIVER")}
    env.update(extra)
    return env


def anchor_start(anchor):
    start = time.monotonic()
    subprocess.run([str(anchor), "--exit"], env=anchor_env(SDL_VIDEODRIVER="offscreen"), check=True,
                   capture_output=True)
    return time.monotonic() - start


def headless_starts(marlo, anchor, data, runs):
    """The game's start to exit beside the anchor's, run in turn."""
    game, base = [], []
    for _ in range(runs):
        game.append(headless(marlo, "frames 1\n", data) * 1000)
        if anchor:
            base.append(anchor_start(anchor) * 1000)
    return {"game": spread(game), "anchor": spread(base) if base else None}


LAYOUT = "frames 1\nkey l\nadvance 0.5\n"


def layout_save(marlo, data, runs):
    """The layout mode's save (entering it and leaving with the save button, less entering it
    alone), and the bytes it adds to marlo.log."""
    headless(marlo, LAYOUT + "press SaveButton\nframes 1\n", data)  # the mode's first tutorial
    log = data / "marlo.log"
    plain, saved, plain_log, saved_log = [], [], [], []
    for _ in range(runs):
        for script, wall, grown in ((LAYOUT, plain, plain_log),
                                    (LAYOUT + "press SaveButton\nframes 1\n", saved, saved_log)):
            before = log.stat().st_size
            wall.append(headless(marlo, script, data) * 1000)
            after = log.stat().st_size
            grown.append(after - before if after >= before else after)
    return {"ms": max(0.0, statistics.median(saved) - statistics.median(plain)),
            "log": max(0, statistics.median(saved_log) - statistics.median(plain_log))}


def window_tank(marlo, probe, anchor, display, data, runs):
    idle = window_run(marlo, probe, display, data, True)
    firsts, anchors = [idle["first_ms"]], []
    for _ in range(runs - 1):
        firsts.append(window_run(marlo, probe, display, data, False)["first_ms"])
        if anchor:
            anchors.append(window_run(anchor, probe, display, None, False)["first_ms"])
    firsts, anchors = [f for f in firsts if f is not None], [a for a in anchors if a is not None]
    return {"first": spread(firsts) if firsts else None, "anchor": spread(anchors) if anchors else None,
            "rss": idle.get("rss"), "cpu": idle.get("cpu")}


def tank_figures(marlo, probe, anchor, display, tmp, tank, runs):
    f = {"items": 0 if tank == "default" else len(tank_items(tank))}
    data = seeded_folder(marlo, tmp, f"tank-{tank}", tank)
    past_first_dialogs(marlo, data)
    f["start"] = headless_starts(marlo, anchor, data, runs * 2)
    f["save"] = layout_save(marlo, data, max(3, runs // 2))
    if display:
        window = seeded_folder(marlo, tmp, f"window-{tank}", tank, clock=())
        past_first_dialogs(marlo, window)
        f["window"] = window_tank(marlo, probe, anchor, display, window, runs)
    return f


def dialog_cpu(marlo, probe, display, tmp):
    """Idle CPU of the window with a first start's welcome dialog on screen."""
    data = booted_folder(marlo, tmp, "window-dialog", clock=())
    return window_run(marlo, probe, display, data, True).get("cpu")


def sizes(build, tmp):
    """The staged assets and the package's installed files, stripped and gzipped as the .deb's."""
    assets = sum(p.stat().st_size for p in (build / "assets").rglob("*") if p.is_file())
    root = Path(tmp) / "install"
    out = subprocess.run(["cmake", "--install", str(build), "--prefix", str(root), "--strip"], capture_output=True)
    if out.returncode != 0:
        return {"assets": assets, "package": None}
    archive = Path(tmp) / "data.tar.gz"
    with tarfile.open(archive, "w:gz") as tar:
        tar.add(root, arcname=".")
    return {"assets": assets, "package": archive.stat().st_size}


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
    """A window of the game on data (or of the anchor, for no data) until its first frame, then
    optionally its idle CPU and memory."""
    env = anchor_env(DISPLAY=display, LD_PRELOAD=str(probe))
    command = [str(marlo), "--data-dir", str(data), "--lang", "ja"] if data else [str(marlo)]
    start = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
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


# --- one build, every figure ----------------------------------------------------------------------------

BENCH_PATTERN = ("BM_ContactSearch|BM_NoFoodFrame|BM_GameFrameWithFood/50$|BM_EngineFrame|BM_GrowModel|"
                 "PreferenceStoreWrite/Surviving|WholeFileWrite/Surviving|BM_PhysicsStepStillDecorations|BM_LayoutSave/(1000|20000)$")


def measure(build, probe, anchor, display, runs, tanks, label):
    marlo, bench = build / "marlo", build / "bench" / "marlo_bench"
    print(f"measuring {label} ({build}) ...", file=sys.stderr)
    with tempfile.TemporaryDirectory(prefix="marlo-footprint-") as tmp:
        f = {"disk": disk_per_hour(marlo, tmp)}
        f["bench"] = benchmarks(bench, BENCH_PATTERN, max(3, runs // 2))
        f["idle_ff"] = fast_forward(marlo, tmp, f"advance {GAME_HOUR}\n", "idle", max(3, runs // 3))
        f["feed_ff"] = fast_forward(marlo, tmp, feeding_script(), "feed", max(3, runs // 3))
        f["dialog"] = dialog_memory(marlo, tmp)
        f["log"] = log_rotation(marlo, tmp)
        f["tanks"] = {tank: tank_figures(marlo, probe, anchor, display, tmp, tank, runs) for tank in tanks}
        f["dialog_cpu"] = dialog_cpu(marlo, probe, display, tmp) if display else None
        f["sizes"] = sizes(build, tmp)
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


def ratio(a, b):
    return f"{a / b:.2f}x" if a and b else "n/a"


def tank_rows(f, tank):
    """(figure, measured text, goal text, met) of one tank; goals for the default and full tanks."""
    t, out = f["tanks"][tank], []
    start, anchor = t["start"]["game"], t["start"]["anchor"]
    goal = {"default": ("<= 1.3x the anchor", anchor and start[1] <= 1.3 * anchor[1])}.get(
        tank, ("<= 25 ms", start[1] <= 25) if tank != "full" else ("", True))
    out.append(("headless start", f"{times(start, 'ms')} (anchor {times(anchor, 'ms')}: "
                                   f"{ratio(start[1], anchor and anchor[1])})", *goal))
    save = t["save"]
    out.append(("layout save", f"{save['ms']:.1f} ms", "", True))
    out.append(("log bytes per layout save", f"{save['log']:,} B", "<= 1 KiB" if tank != "default" else "",
                save["log"] <= 1024 or tank == "default"))
    w = t.get("window")
    if w and w["first"]:
        a = w["anchor"]
        met = bool(a) and w["first"][1] <= 2.5 * a[1]
        out.append(("window, no GPU: first frame", f"{times(w['first'], 'ms')} (anchor {times(a, 'ms')}: "
                                                   f"{ratio(w['first'][1], a and a[1])})", "<= 2.5x the anchor", met))
        out.append(("window, no GPU: memory (resident, idle)", f"{w['rss']:.1f} MiB", "<= 40 MiB", w["rss"] <= 40))
        cap = {"default": 2, "full": 5}.get(tank)
        out.append(("window, no GPU: idle CPU", f"{w['cpu']:.1f} % of a core", f"<= {cap} %" if cap else "",
                    cap is None or w["cpu"] <= cap))
    return out


def other_rows(f):
    out = []
    if f["dialog_cpu"] is not None:
        out.append(("window, no GPU: idle CPU, first start's dialog open", f"{f['dialog_cpu']:.1f} % of a core",
                    "<= 3 %", f["dialog_cpu"] <= 3))
    physics = bench_time(f, "BM_PhysicsStepStillDecorations")
    out.append(("physics step, 200 still decorations + 50 food", times(physics, "us", 2), "<= 10 us",
                bool(physics) and physics[1] <= 10))
    saves = [bench_time(f, f"BM_LayoutSave/{n}") for n in (1000, 20000)]
    out.append(("layout save, 1,000 / 20,000 decorations (benchmark)",
                " / ".join(f"{t[1] / 1000:.2f}" if t else "n/a" for t in saves) + " ms", "<= 40 ms at 20,000",
                bool(saves[1]) and saves[1][1] <= 40000))
    sz = f["sizes"]
    out.append(("assets", f"{sz['assets'] / 1e6:.2f} MB", "<= 1.2 MB", sz["assets"] <= 1.2e6))
    pkg = sz["package"]
    out.append(("package (installed files, stripped, gzipped as the .deb)",
                f"{pkg / 1e6:.2f} MB" if pkg else "n/a", "<= 2.5 MB", bool(pkg) and pkg <= 2.5e6))
    return out


def print_rows(now_rows, base_rows, width):
    for i, (what, text, goal, met) in enumerate(now_rows):
        print(f"{what:<{width}} {text:<44} {goal:<30} {ok(met) if goal else ''}")
        if base_rows:
            print(f"{'  baseline':<{width}} {base_rows[i][1]:<44}")


def report(now, base):
    width = 66
    print()
    print(f"{'figure':<{width}} {'measured (min / median)':<44} {'goal':<30} ")
    print("-" * (width + 80))
    print_rows(rows(now), rows(base) if base else None, width)
    for tank, t in now["tanks"].items():
        print()
        print(f"tank: {tank} ({t['items']} items placed)" if tank != "default" else "tank: default (a first start's)")
        print_rows(tank_rows(now, tank), tank_rows(base, tank) if base else None, width)
    print()
    print_rows(other_rows(now), other_rows(base) if base else None, width)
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
    parser.add_argument("--tank", type=int, action="append", default=[],
                        help="also a tank of N seeded decorations (repeatable)")
    args = parser.parse_args()
    tanks = ["default", "full", *args.tank]
    if not args.no_build:
        subprocess.run([str(ROOT / "scripts" / "deps.sh"), "--bench"], check=True)
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(args.build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DMARLO_SANITIZE=OFF", "-DMARLO_BENCH=ON"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", str(args.build), "-j", os.environ.get("MARLO_BUILD_JOBS", "6"),
                        "--target", "marlo", "marlo_bench", "marlo_present_probe", "marlo_sdl_anchor"], check=True)
    probe = args.build / "bench" / "libmarlo_present_probe.so"
    anchor = args.build / "bench" / "marlo_sdl_anchor"
    anchor = anchor.resolve() if anchor.exists() else None
    display = VirtualDisplay()
    try:
        now = measure(args.build.resolve(), probe, anchor, display.display, args.runs, tanks, "this build")
        base = (measure(args.baseline.resolve(), probe, anchor, display.display, args.runs, tanks, "baseline")
                if args.baseline else None)
    finally:
        display.close()
    report(now, base)


if __name__ == "__main__":
    main()
