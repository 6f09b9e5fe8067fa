#!/usr/bin/python3
"""The reference the comparison benchmark races the tool against: the same exchanges written as
a plain pyserial script, paced the same way (30 ms before a frame, 5 ms after each character).

    pyserial_reference.py readings DEVICE COUNT    value readings of readout 5 back to back
    pyserial_reference.py records DEVICE FILE      its stored records into an SQLite FILE

Prints one line: "wall SECONDS cpu SECONDS ok COUNT". Needs python3-serial.
"""
import sqlite3
import sys
import time

import serial

ADDRESS = 5


def send(port, body):
    time.sleep(0.03)
    for character in ":%02X%s\r\n" % (ADDRESS, body):
        port.write(character.encode("latin-1"))
        time.sleep(0.005)


def readings(port, count):
    good = 0
    for _ in range(count):
        port.reset_input_buffer()
        send(port, "2101FF")
        port.timeout = 1.5
        reply = port.read(29)
        if len(reply) != 29:
            continue
        time.sleep(0.1)
        port.reset_input_buffer()
        good += 1
    return good


def records(port, path):
    database = sqlite3.connect(path)
    database.execute("create table data (time datetime, x real, y real, z1 real, z2 real)")
    database.commit()
    port.timeout = 2
    send(port, "22FF")
    counters = port.read(21).decode("latin-1")
    if len(counters) != 21:
        return 0
    ring, first, end = (int(counters[at - 1:at + 3]) for at in (6, 10, 14))
    good = 0
    for counter in range(first, end):
        send(port, "24%04dFF" % (counter % ring))
        reply = port.read(57).decode("latin-1")
        if len(reply) != 57:
            break
        stamp = "20%s-%s-%s %s:%s:%s" % tuple(reply[9 + 2 * i:11 + 2 * i] for i in range(6))
        values = [float(reply[21 + 8 * i:29 + 8 * i]) for i in range(4)]
        database.execute("insert into data values (?, ?, ?, ?, ?)", [stamp] + values)
        database.commit()
        good += 1
    database.close()
    return good


def main():
    mode, device, what = sys.argv[1:4]
    port = serial.Serial(device, 9600, bytesize=8, parity="N", stopbits=1)
    port.reset_input_buffer()
    wall, cpu = time.perf_counter(), time.process_time()
    good = readings(port, int(what)) if mode == "readings" else records(port, what)
    print("wall %.6f cpu %.6f ok %d" % (time.perf_counter() - wall, time.process_time() - cpu,
                                        good))


if __name__ == "__main__":
    main()
