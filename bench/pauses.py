#!/usr/bin/python3
"""The pauses between sent characters as the system sees them: the download of a few type 3
records by the tool (bench_versus) and at the wire's pace (bench/wire_reference.py), turn about,
each under `perf record` on the system's write entry, filtered in the kernel to writes of one
byte, so only the characters sent are stamped and the tracer's cost falls on them alone, alike on
both sides. Prints min, median, 95th percentile and max of the gaps between one character's
write and the next within a frame (goal: never below 5 ms; the lower the median above it, the
closer to the wire).

    bench/pauses.py [--runs N] [--records N] [--build DIR]      (default 3 runs of 20, build/)

Needs perf (linux-perf) with leave to trace system calls.
"""
import argparse
import collections
import os
import re
import statistics
import subprocess
import sys
import tempfile

WRITE = re.compile(r"\s*([\d.]+): fd: (0x[0-9a-f]+), buf: \S+, count: 0x0*1$")


def gaps(trace):
    """Gaps in ms between the one-character writes to the port within a frame."""
    writes = []
    script = subprocess.run(["perf", "script", "-i", trace, "-F", "time,trace"], check=True,
                            capture_output=True, text=True).stdout
    for line in script.splitlines():
        match = WRITE.match(line)
        if match:
            writes.append((float(match.group(1)), match.group(2)))
    if not writes:
        return []
    port = collections.Counter(fd for _, fd in writes).most_common(1)[0][0]
    times = [at for at, fd in writes if fd == port]
    # A frame's characters follow each other within 20 ms; the next frame is a reply later.
    return [(b - a) * 1000 for a, b in zip(times, times[1:]) if b - a < 0.020]


def summary(name, values):
    ordered = sorted(values)
    return "  %-8s %4d pauses: min %.3f  median %.3f  95th %.3f  max %.3f ms" % (
        name, len(values), ordered[0], statistics.median(values),
        ordered[int(0.95 * (len(ordered) - 1))], ordered[-1])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--runs", type=int, default=3)
    options.add_argument("--records", type=int, default=20)
    options.add_argument("--build", default=os.path.join(here, "..", "build"))
    args = options.parse_args()
    sim = subprocess.Popen(
        [os.path.join(args.build, "bin", "velmora-sim"), "--addresses", "5", "--type", "3",
         "--ring", "%d,0,%d" % (args.records + 1, args.records)],
        stdout=subprocess.PIPE, text=True)
    device = sim.stdout.readline().strip()
    if not device:
        sys.exit("velmora-sim did not start")
    results = {"velmora": [], "wire": []}
    try:
        with tempfile.TemporaryDirectory() as folder:
            sides = {
                "velmora": lambda turn: [os.path.join(args.build, "bin", "bench_versus"),
                                         "records", device,
                                         os.path.join(folder, "%d.mdb" % turn)],
                "wire": lambda turn: [sys.executable, os.path.join(here, "wire_reference.py"),
                                      "records", device],
            }
            for turn in range(args.runs):
                for side in (["velmora", "wire"] if turn % 2 == 0 else ["wire", "velmora"]):
                    trace = os.path.join(folder, "%s-%d.trace" % (side, turn))
                    subprocess.run(["perf", "record", "-q", "-o", trace, "-e",
                                    "syscalls:sys_enter_write", "--filter", "count == 1"] +
                                   sides[side](turn), check=True, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
                    results[side] += gaps(trace)
    finally:
        sim.terminate()
        sim.wait()
    print("pauses after a sent character, %d turns of %d records:" % (args.runs, args.records))
    for side, values in results.items():
        if not values:
            sys.exit("no writes traced for " + side)
        print(summary(side, values))


if __name__ == "__main__":
    main()
