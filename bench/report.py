#!/usr/bin/env python3
"""Turns the raw results of one bench/run into its table: every figure a median of repeated
runs, beside its baseline from the same run, with the target and whether it is met."""

import statistics
import sys
from pathlib import Path

results = Path(sys.argv[1])
rows = []
problems = []


def row(what, platform, ours, base, compare, target, met, n):
    verdict = "-" if target == "-" else "yes" if met else "NO"
    rows.append((what, platform, ours, base, compare, target, verdict, str(n)))


def median(values):
    return statistics.median(values) if values else float("nan")


def millions(count):
    return f"{count / 1e6:.1f} M"


def callgrind_counts():
    """The instructions of every named callgrind dump of the run, by file name (up to its process
    id) and the dump's name; None when valgrind was not there to count."""
    folder = results / "callgrind"
    if not folder.is_dir():
        return None
    counts = {}
    trigger_prefix = "desc: Trigger: Client Request: "
    for path in folder.iterdir():
        if path.suffix in (".out", ".log"):
            continue
        trigger = None
        with path.open(errors="replace") as lines:
            for line in lines:
                if line.startswith(trigger_prefix):
                    trigger = line[len(trigger_prefix):].strip()
                elif line.startswith("summary:"):
                    if trigger:
                        counts[(path.name.split(".")[0], trigger)] = int(line.split()[1])
                    break
    return counts


counts = callgrind_counts()


def counted(name, dump, what):
    """One count, or None (noted as not measured) when valgrind ran but left no such dump."""
    if counts is None:
        return None
    count = counts.get((name, dump))
    if count is None:
        problems.append(f"{what}: no instruction count")
    return count


def startup(platform, scale=100):
    path = results / (f"startup-{platform}.txt" if scale == 100 else f"startup-{platform}-{scale}.txt")
    at = "" if scale == 100 else f" at {scale} %"
    runs = {name: {"ms": [], "rss": [], "painted": []} for name in ("miravane", "bare", "text")}
    for line in path.read_text().splitlines() if path.exists() else []:
        fields = dict(pair.split("=", 1) for pair in line.split())
        if fields.get("name") in runs:
            runs[fields["name"]]["ms"].append(float(fields["startup_ms"]))
            runs[fields["name"]]["rss"].append(int(fields["maxrss_kib"]))
            runs[fields["name"]]["painted"].append(int(fields["hwm_at_paint_kib"]))
    ours, bare = runs["miravane"], runs["bare"]
    if not ours["ms"] or not bare["ms"]:
        problems.append(f"start-up on {platform}{at}: no runs")
        return
    n = min(len(ours["ms"]), len(bare["ms"]))
    ratio = median(ours["ms"]) / median(bare["ms"])
    row(f"Start-up to first complete paint{at}", platform, f"{median(ours['ms']):.1f} ms",
        f"{median(bare['ms']):.1f} ms (bare window)", f"{ratio:.2f}x", "<= 1.25x", ratio <= 1.25, n)
    text = runs["text"]
    if text["ms"]:
        # Not a target: how far start-up is above what any window that draws text pays.
        ratio = median(ours["ms"]) / median(text["ms"])
        row(f"Start-up, for reference{at}", platform, f"{median(ours['ms']):.1f} ms",
            f"{median(text['ms']):.1f} ms (one line of text)", f"{ratio:.2f}x", "-", True, len(text["ms"]))
    startup_instructions(platform, scale)
    ratio = median(ours["painted"]) / median(bare["painted"])
    row(f"Peak memory (max RSS) to first paint{at}", platform, f"{median(ours['painted']) / 1024:.1f} MiB",
        f"{median(bare['painted']) / 1024:.1f} MiB (bare window)", f"{ratio:.2f}x", "<= 1.25x", ratio <= 1.25, n)
    # Not a target: with what the program does once idle, which a first reading would do otherwise.
    ratio = median(ours["rss"]) / median(bare["rss"])
    row(f"Peak memory once idle{at}", platform, f"{median(ours['rss']) / 1024:.1f} MiB",
        f"{median(bare['rss']) / 1024:.1f} MiB (bare window)", f"{ratio:.2f}x", "-", True, n)


def startup_instructions(platform, scale):
    at = "" if scale == 100 else f" at {scale} %"
    stem = f"startup-{platform}" + ("" if scale == 100 else f"-{scale}")
    what = f"start-up instructions on {platform}{at}"
    ours, text, bare = (counted(f"{stem}-{name}", "first paint", what) for name in ("miravane", "text", "bare"))
    if not (ours and text and bare):
        return
    # Against the window with one line of text: the bare window never reads the font configuration.
    target = 1.20 if scale == 100 else 1.40
    ratio = ours / text
    row(f"Start-up instructions to first paint{at}", platform, millions(ours),
        f"{millions(text)} (one line of text; bare window {millions(bare)})", f"{ratio:.3f}x", f"<= {target:.2f}x",
        ratio <= target, 1)
    # Not a target: the work left for the event loop's idle time, and what it costs at start.
    ours, text = (counted(f"{stem}-{name}", "idle", what) for name in ("miravane", "text"))
    if ours and text:
        row(f"After the first paint, until idle{at}", platform, millions(ours), f"{millions(text)} (one line of text)",
            f"+{(ours - text) / 1e6:.1f} M", "-", True, 1)


def readings(platform):
    runs = []
    for path in sorted(results.glob(f"reading-{platform}-*.txt")):
        fields = {}
        for line in path.read_text().splitlines():
            if "=" in line:
                key, value = line.split("=", 1)
                fields[key] = value
        if "error" in fields:
            problems.append(f"readings on {platform}: {fields['error']}")
            continue
        runs.append(fields)
    if not runs:
        problems.append(f"readings on {platform}: no runs")
        return

    def pooled(key):
        return [float(v) for run in runs for v in run.get(key, "").split(",") if v]

    opened, bare_opened = pooled("open_ms"), pooled("bare_open_ms")
    cleared, bare_cleared = pooled("clear_ms"), pooled("bare_clear_ms")
    row("Fifth pick to reading painted", platform, f"{median(opened):.2f} ms",
        f"{median(bare_opened):.2f} ms (bare dialog)", f"{median(opened) / median(bare_opened):.1f}x",
        "<= 16 ms (aim 5)", median(opened) <= 16, len(opened))
    row("Reading closed to table of 22 backs", platform, f"{median(cleared):.2f} ms",
        f"{median(bare_cleared):.2f} ms (same repaint)", f"{median(cleared) / median(bare_cleared):.1f}x",
        "<= 2 ms", median(cleared) <= 2, len(cleared))

    count, settled = runs[0]["readings"], runs[0]["settled"]

    def growth(key):
        return int(median([int(run[f"{key}_last_kib"]) - int(run[f"{key}_settled_kib"]) for run in runs]))

    # Judged on what the program holds; the plain RSS also counts free memory the allocator
    # happened to keep, and the heap in use tells a leak from fragmentation.
    held = growth("held")
    row(f"Memory held after {count} readings", platform,
        f"{median([int(r['held_last_kib']) for r in runs]) / 1024:.2f} MiB",
        f"{median([int(r['held_settled_kib']) for r in runs]) / 1024:.2f} MiB (after {settled})",
        f"{held:+d} KiB (RSS {growth('rss'):+d}, heap {growth('heap'):+d})", "growth <= 1024 KiB", held <= 1024,
        len(runs))


def first_readings(platform):
    """The first reading of a run, each in a fresh process, against a bare dialog opened first in
    its place; and the instructions of the first reading against a later one's."""
    path = results / f"first-{platform}.txt"
    values = {"first_open_ms": [], "first_bare_open_ms": []}
    for line in path.read_text().splitlines() if path.exists() else []:
        key, _, value = line.partition("=")
        if key in values:
            values[key].append(float(value))
        elif key == "error":
            problems.append(f"first readings on {platform}: {value}")
    first, bare = values["first_open_ms"], values["first_bare_open_ms"]
    if first and bare:
        row("First reading of a run: fifth pick to painted", platform, f"{median(first):.2f} ms",
            f"{median(bare):.2f} ms (bare dialog, first)", f"{median(first) / median(bare):.1f}x", "<= 10 ms",
            median(first) <= 10, len(first))
    else:
        problems.append(f"first readings on {platform}: no runs")

    what = f"reading instructions on {platform}"
    first, later, bare = (counted(f"reading-{platform}", dump, what)
                          for dump in ("first reading", "later reading", "bare dialog"))
    if not (first and later and bare):
        return
    # Against a later reading of the same run: what the first one pays for being first.
    row("First reading, instructions", platform, millions(first),
        f"{millions(later)} (a later reading; bare dialog {millions(bare)})", f"{first / later:.2f}x", "<= 30 M",
        first <= 30e6, 1)


for scale in (100, 200):
    for platform in ("offscreen", "xcb"):
        startup(platform, scale)
for platform in ("offscreen", "xcb"):
    readings(platform)
    first_readings(platform)

header = ("Measurement", "Platform", "Miravane", "Baseline (same run)", "Compared", "Target", "Met", "n")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
line = "  ".join("-" * w for w in widths)
print(line)
print("  ".join(h.ljust(w) for h, w in zip(header, widths)))
print(line)
for r in rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)))
print(line)
print("Every figure is the median of n runs (start-up, memory) or readings. Instructions are callgrind's")
print("counts of one run; start-up's from the process's first instruction to its first complete paint,")
print("then apart from there until idle.")
if counts is None:
    print("No instruction counts: valgrind is not installed.")
for problem in problems:
    print(f"NOT MEASURED: {problem}")
sys.exit(1 if problems else 0)
