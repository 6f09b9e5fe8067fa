#!/usr/bin/python3
"""What velmora-sim can deliver: the same exchanges as the tool's, as fast as the line and the
simulator allow. Every pause is exact (a sleep to just short of its deadline, then a spin to it),
each timed from its own character's write; the reply is taken the moment it is whole; nothing
is stored. The comparison benchmark (bench/versus_pyserial.py) races the tool against it.

    wire_reference.py readings DEVICE COUNT    value readings of readout 5 back to back
    wire_reference.py records DEVICE           its stored records (type 3), none kept

Prints one line: "wall SECONDS cpu SECONDS ok COUNT", then the time from each frame's line feed
to its reply whole: "reply_ms MIN MEDIAN MAX line_ms LINE" (LINE: the turnaround and the
reply's characters at 9600 baud, what the simulator cannot beat). Uses only the standard
library (termios, select).
"""
import os
import select
import statistics
import sys
import termios
import time
import tty

ADDRESS = 5
CHARACTER_S = 10 / 9600
# The simulator begins a reply this long after a frame's line feed came (its turnaround).
TURNAROUND_S = 0.003
LEAD_IN_NS = 30_000_000
PAUSE_NS = 5_000_000
# A sleep ends this much before its deadline at the latest; the rest is spun.
SPIN_NS = 400_000


def wait_until(deadline_ns):
    left = deadline_ns - time.perf_counter_ns()
    if left > SPIN_NS:
        time.sleep((left - SPIN_NS) / 1e9)
    while time.perf_counter_ns() < deadline_ns:
        pass


class Wire:
    def __init__(self, device):
        self.fd = os.open(device, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
        tty.setraw(self.fd)
        settings = termios.tcgetattr(self.fd)
        settings[4] = settings[5] = termios.B9600
        termios.tcsetattr(self.fd, termios.TCSANOW, settings)
        termios.tcflush(self.fd, termios.TCIFLUSH)
        self.reply_ms = []

    def discard(self):
        termios.tcflush(self.fd, termios.TCIFLUSH)
        try:
            while os.read(self.fd, 4096):
                pass
        except BlockingIOError:
            pass

    def send(self, body):
        """Lead-in, then each character with exactly 5 ms after it. Returns the moment just
        before the last character's write: the line feed cannot have reached the simulator
        earlier, so a reply timed from there can only look late, never early."""
        due = time.perf_counter_ns() + LEAD_IN_NS
        before = due
        for character in (":%02X%s\r\n" % (ADDRESS, body)).encode("latin-1"):
            wait_until(due)
            before = time.perf_counter_ns()
            os.write(self.fd, bytes([character]))
            due = time.perf_counter_ns() + PAUSE_NS
        wait_until(due)
        return before

    def receive(self, count, line_feed_ns, timeout_s=2.0):
        reply = b""
        while len(reply) < count:
            ready, _, _ = select.select([self.fd], [], [], timeout_s)
            if not ready:
                break
            try:
                reply += os.read(self.fd, count - len(reply))
            except BlockingIOError:
                continue
        if len(reply) == count:
            self.reply_ms.append((time.perf_counter_ns() - line_feed_ns) / 1e6)
        return reply.decode("latin-1")

    def exchange(self, body, count):
        self.discard()
        return self.receive(count, self.send(body))


def readings(wire, count):
    good = 0
    for _ in range(count):
        if len(wire.exchange("2101FF", 29)) == 29:
            good += 1
        # The value reading's own 0.1 s before it returns.
        wait_until(time.perf_counter_ns() + 100_000_000)
    return good, 29


def records(wire):
    counters = wire.exchange("22FF", 21)
    if len(counters) != 21:
        return 0, 57
    ring, first, end = (int(counters[at - 1:at + 3]) for at in (6, 10, 14))
    good = 0
    for counter in range(first, end):
        if len(wire.exchange("24%04dFF" % (counter % ring), 57)) != 57:
            break
        good += 1
    return good, 57


def main():
    mode, device = sys.argv[1:3]
    wire = Wire(device)
    wall, cpu = time.perf_counter(), time.process_time()
    good, length = readings(wire, int(sys.argv[3])) if mode == "readings" else records(wire)
    print("wall %.6f cpu %.6f ok %d" % (time.perf_counter() - wall, time.process_time() - cpu,
                                        good))
    # The counters' reply is shorter: only the replies of the work itself.
    times = wire.reply_ms[-good:] if good else [0.0]
    print("reply_ms %.3f %.3f %.3f line_ms %.3f" %
          (min(times), statistics.median(times), max(times),
           (TURNAROUND_S + length * CHARACTER_S) * 1e3))


if __name__ == "__main__":
    main()
