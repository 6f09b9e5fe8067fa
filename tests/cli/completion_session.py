#!/usr/bin/env python3
"""Types velmora-cli command lines into an interactive bash on a pseudo-terminal, presses Tab
once, then Enter, and prints the words the command received, one per line, for each line given.
velmora-cli is a shell function there that prints its arguments.
Usage: completion_session.py COMPLETION_FILE LOADER|"" LINE..."""
import os
import pty
import re
import select
import sys
import tempfile
import time


def session(rcfile, typed):
    pid, fd = pty.fork()
    if pid == 0:
        os.execvp("bash", ["bash", "--noprofile", "--rcfile", rcfile, "-i"])
    out = b""

    def drain(seconds, until=None, quiet=None):
        """Reads for at most `seconds`: until `until` has come, or, with `quiet`, until nothing
        more has come for that long."""
        nonlocal out
        end = time.time() + seconds
        last = time.time()
        while time.time() < end:
            if until and until in out:
                return
            if quiet and time.time() - last >= quiet:
                return
            ready, _, _ = select.select([fd], [], [], 0.05)
            if ready:
                try:
                    out += os.read(fd, 4096)
                    last = time.time()
                except OSError:
                    return

    drain(30, b"READY$ ")
    # Tab, then a key bound to print a mark: readline takes keys in order, so the mark shows
    # once the completion the Tab started has put its words into the line, however long a
    # loaded machine takes for it; only then Enter.
    os.write(fd, typed.encode() + b"\t\x18q")
    drain(60, b"[completed]")
    os.write(fd, b"\n")
    drain(30, b"<end>\r\n")
    os.kill(pid, 9)
    os.waitpid(pid, 0)
    text = out.decode(errors="replace")
    return re.findall(r"<([^<>\r\n]*)>\r?\n", text)


def main():
    completion, loader, lines = sys.argv[1], sys.argv[2], sys.argv[3:]
    with tempfile.NamedTemporaryFile("w", suffix=".rc", delete=False) as rc:
        if loader:
            rc.write(". '%s'\n" % loader)
        rc.write(". '%s'\n" % completion)
        rc.write("PS1='READY$ '\n")
        rc.write("completed_mark() { printf '[completed]'; }\n")
        rc.write("bind -x '\"\\C-xq\": completed_mark'\n")
        rc.write("velmora-cli() { local w; for w in \"$@\"; do printf '<%s>\\n' \"$w\"; done;"
                 " printf '<end>\\n'; }\n")
    try:
        for line in lines:
            print("|".join(session(rc.name, line)))
    finally:
        os.unlink(rc.name)


main()
