#!/usr/bin/python3
"""How late the system's own sleep wakes: the floor under every pause that ends on a sleep.

Sleeps the last 0.9 ms of a character pause the way the link does (a plain relative sleep of the
system), again and again, and prints how much later than asked each one returned: min, median,
95th percentile. Once with the process's timer slack as the system leaves it, once with the
slack set to 1 ns (Linux's prctl, here only, to tell the slack from the processor's own wake-up
time); a pause through the tool ends no earlier than its sleep and no later than the latter
figure allows.

    bench/sleeps.py [--count N]      (default 2000 sleeps each)
"""
import argparse
import ctypes
import statistics
import time

PR_SET_TIMERSLACK = 29
PR_GET_TIMERSLACK = 30
ASKED_NS = 900_000


def overshoot_us(count):
    late = []
    for _ in range(count):
        start = time.perf_counter_ns()
        time.sleep(ASKED_NS / 1e9)
        late.append((time.perf_counter_ns() - start - ASKED_NS) / 1000)
    late.sort()
    return late[0], statistics.median(late), late[int(0.95 * (len(late) - 1))]


def main():
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--count", type=int, default=2000)
    args = options.parse_args()
    libc = ctypes.CDLL(None)
    system_slack = libc.prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0)
    print("a %.1f ms sleep, %d times, returned this much later (min / median / 95th):" %
          (ASKED_NS / 1e6, args.count))
    for label, slack in (("timer slack %d ns" % system_slack, None), ("timer slack 1 ns", 1)):
        if slack is not None:
            libc.prctl(PR_SET_TIMERSLACK, slack, 0, 0, 0)
        print("  %-22s %6.1f / %6.1f / %6.1f us" % ((label,) + overshoot_us(args.count)))


if __name__ == "__main__":
    main()
