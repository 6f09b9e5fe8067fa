#!/usr/bin/python3
"""Start-up to a mapped window: the desktop tool against a small X program (xlogo) under Xvfb.

Starts one Xvfb, then runs the programs in turn, in an order that rotates from run to run, and
times each from its start to the moment its first top-level window is mapped, as the X server
tells a client that watches the root window. Beside xlogo runs an empty window of the tool's own
toolkit (bench_emptywindow), which shows what any Qt Widgets program spends before it has a
window. Prints min, median and max of each and the ratios of the medians (goal: the tool within
1.3 x xlogo).

    bench/startup.py [--runs N] [--build DIR] [--steps]   (default: 21 runs, build/)

With --steps the empty window also runs with a line of text and with a menu bar besides: the
toolkit's own steps between an empty window and one like the tool's, each measured apart.

Needs the packages of scripts/bench-packages.sh (xvfb, x11-apps, python3-xlib). The machine's
other work shows in every figure: the rotation and the medians keep it out of the ratios.
"""
import argparse
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

GOAL = 1.3


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    return server, ":" + number


def time_to_map(watcher, command, env):
    """Seconds from starting `command` to the map of its first top-level window."""
    while watcher.pending_events():
        watcher.next_event()
    started = time.perf_counter()
    program = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    mapped = None
    deadline = started + 20
    while mapped is None and time.perf_counter() < deadline:
        if not watcher.pending_events():
            select.select([watcher.fileno()], [], [], max(0.0, deadline - time.perf_counter()))
        while watcher.pending_events():
            event = watcher.next_event()
            if event.type == X.MapNotify and not event.override:
                mapped = time.perf_counter()
                break
    program.terminate()
    program.wait()
    if mapped is None:
        sys.exit("no window was mapped by " + command[0])
    return mapped - started


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--runs", type=int, default=21)
    options.add_argument("--build", default=os.path.join(here, "..", "build"))
    options.add_argument("--steps", action="store_true",
                         help="also race the empty window with a line of text, and with a menu "
                              "bar too: what fonts and a menu bar cost before the first map")
    args = options.parse_args()
    xlogo = shutil.which("xlogo")
    if not xlogo:
        sys.exit("xlogo is missing: run scripts/bench-packages.sh")
    programs = {
        "xlogo": [xlogo],
        "empty Qt window": [os.path.join(args.build, "bin", "bench_emptywindow")],
        "velmora": [os.path.join(args.build, "bin", "velmora")],
    }
    if args.steps:
        empty = programs["empty Qt window"][0]
        programs["  + text"] = [empty, "--text"]
        programs["  + text, menu"] = [empty, "--text", "--menu"]
    # The tool's memory between starts goes to a folder of the benchmark's own, so the runs
    # leave the user's untouched; the first run leaves it as a second start finds it.
    config = tempfile.mkdtemp(prefix="velmora-startup-")
    server, name = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config)
        watcher = display.Display(name)
        watcher.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        watcher.sync()
        names = list(programs)
        times = {key: [] for key in names}
        # One run of each first, not counted: caches of fonts and libraries warm for all.
        for key in names:
            time_to_map(watcher, programs[key], env)
        for run in range(args.runs):
            for key in names[run % len(names):] + names[:run % len(names)]:
                times[key].append(time_to_map(watcher, programs[key], env))
        for key in names:
            t = times[key]
            print("%-16s min %6.1f ms  median %6.1f ms  max %6.1f ms" %
                  (key, 1000 * min(t), 1000 * statistics.median(t), 1000 * max(t)))
        median = {key: statistics.median(times[key]) for key in names}
        print("start-up to a mapped window, %d rotated runs: velmora %.2f x xlogo (goal <= %.1f x), "
              "%.2f x an empty Qt window, which is %.2f x xlogo"
              % (args.runs, median["velmora"] / median["xlogo"], GOAL,
                 median["velmora"] / median["empty Qt window"],
                 median["empty Qt window"] / median["xlogo"]))
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(config, ignore_errors=True)


if __name__ == "__main__":
    main()
