#!/usr/bin/python3
"""The tool against a plain pyserial script (bench/pyserial_reference.py) and against what
velmora-sim can deliver (bench/wire_reference.py) on one velmora-sim.

Starts one velmora-sim (readout 5, type 3, a ring of stored records) on its pseudo-terminal and
runs, turn about, the tool's operations (bench_versus), the script and the wire's pace on it:
  - value readings back to back (goal: the tool at or below the script, <= 1.00 x);
  - the stored records downloaded into a database file, each committed as it comes (goal: the
    tool within 1.01 x what the simulator can deliver, under 2 % of one core).
Prints min, median and max of each side, the ratios of the medians, the floor the frames set,
the time from a frame's line feed to its reply whole at the wire's pace, and the tool's
processor share.

    bench/versus_pyserial.py [--runs N] [--readings N] [--records N] [--build DIR]
                             (default 6 runs of 20 readings and of 200 records, build/)

Needs python3-serial (scripts/bench-packages.sh). The machine's other work moves every figure:
the turns alternate which side goes first, and the medians are compared.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

CHARACTER_S = 10 / 9600


def floor_seconds(sent, received):
    """Lead-in, 5 ms after each character sent, the received characters' line time."""
    return 0.030 + sent * 0.005 + received * CHARACTER_S


def run(command, replies=None):
    lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines()
    out = lines[0].split()
    values = dict(zip(out[0::2], out[1::2]))
    if replies is not None and len(lines) > 1:
        replies.append(lines[1])
    return float(values["wall"]), float(values["cpu"]), int(values["ok"])


def summary(name, runs):
    walls = [wall for wall, _, _ in runs]
    return "  %-9s min %7.3f s  median %7.3f s  max %7.3f s" % (
        name, min(walls), statistics.median(walls), max(walls))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--runs", type=int, default=6)
    options.add_argument("--readings", type=int, default=20)
    options.add_argument("--records", type=int, default=200)
    options.add_argument("--build", default=os.path.join(here, "..", "build"))
    args = options.parse_args()
    tool = os.path.join(args.build, "bin", "bench_versus")
    script = [sys.executable, os.path.join(here, "pyserial_reference.py")]
    wire = [sys.executable, os.path.join(here, "wire_reference.py")]
    replies = {"readings": [], "records": []}
    sim = subprocess.Popen(
        [os.path.join(args.build, "bin", "velmora-sim"), "--addresses", "5", "--type", "3",
         "--ring", "%d,0,%d" % (args.records + 1, args.records)],
        stdout=subprocess.PIPE, text=True)
    device = sim.stdout.readline().strip()
    if not device:
        sys.exit("velmora-sim did not start")
    try:
        with tempfile.TemporaryDirectory() as folder:
            def records(command, turn):
                path = os.path.join(folder, "%s-%d.mdb" % (os.path.basename(command[-1]), turn))
                return run(command + ["records", device, path])

            sides = {
                "readings": {
                    "velmora": lambda turn: run([tool, "readings", device, str(args.readings)]),
                    "pyserial": lambda turn: run(script + ["readings", device,
                                                           str(args.readings)]),
                    "wire": lambda turn: run(wire + ["readings", device, str(args.readings)],
                                             replies["readings"]),
                },
                "records": {
                    "velmora": lambda turn: records([tool], turn),
                    "pyserial": lambda turn: records(script, turn),
                    "wire": lambda turn: run(wire + ["records", device], replies["records"]),
                },
            }
            results = {work: {side: [] for side in sides[work]} for work in sides}
            for turn in range(args.runs):
                for work in sides:
                    # Each side goes first, second and last in turn.
                    order = ["velmora", "pyserial", "wire"]
                    order = order[turn % 3:] + order[:turn % 3]
                    if turn % 2:
                        order.reverse()
                    for side in order:
                        results[work][side].append(sides[work][side](turn))
            floors = {
                "readings": args.readings * (floor_seconds(11, 29) + 0.1),
                "records": floor_seconds(7, 21) + args.records * floor_seconds(13, 57),
            }
            counts = {"readings": args.readings, "records": args.records}
            for work in sides:
                tool_runs, script_runs = results[work]["velmora"], results[work]["pyserial"]
                wire_runs = results[work]["wire"]
                tool_median = statistics.median(w for w, _, _ in tool_runs)
                script_median = statistics.median(w for w, _, _ in script_runs)
                wire_median = statistics.median(w for w, _, _ in wire_runs)
                shares = [100 * cpu / wall for wall, cpu, _ in tool_runs]
                complete = all(ok == counts[work]
                               for _, _, ok in tool_runs + script_runs + wire_runs)
                print("%d %s, %d turns%s; floor from the frames %.3f s" %
                      (counts[work], work, args.runs, "" if complete else " (SOME FAILED)",
                       floors[work]))
                print(summary("velmora", tool_runs))
                print(summary("pyserial", script_runs))
                print(summary("wire", wire_runs))
                print("  velmora %.3f x pyserial, %.3f x the wire's pace, %.3f x the floor "
                      "(pyserial %.3f x, wire %.3f x the floor)" %
                      (tool_median / script_median, tool_median / wire_median,
                       tool_median / floors[work], script_median / floors[work],
                       wire_median / floors[work]))
                print("  velmora processor min %.2f / median %.2f / max %.2f %% of a core" %
                      (min(shares), statistics.median(shares), max(shares)))
                # Line feed to reply whole at the wire's pace: the least of the turns' minima,
                # the median of their medians, the largest of their maxima.
                fields = [[float(f) for f in line.split() if f[0].isdigit()]
                          for line in replies[work]]
                if fields:
                    print("  wire: line feed to reply whole min %.3f / median %.3f / max %.3f ms;"
                          " turnaround and line time alone %.3f ms" %
                          (min(f[0] for f in fields), statistics.median(f[1] for f in fields),
                           max(f[2] for f in fields), fields[0][3]))
    finally:
        sim.terminate()
        sim.wait()


if __name__ == "__main__":
    main()
