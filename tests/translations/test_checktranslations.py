#!/usr/bin/env python3
"""The translations check on a small fixture: one entry finished, one unfinished, one whose
placeholders lost %2, and one text of the sources the file lacks; each is named, nothing else,
and the check fails. The fixture itself is left as it is.

usage: test_checktranslations.py LUPDATE
"""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
fixture = os.path.join(here, "fixture")
ts = os.path.join(fixture, "velmora_zh_CN.ts")
with open(ts, "rb") as f:
    before = f.read()
run = subprocess.run([sys.executable, os.path.join(here, "checktranslations.py"), sys.argv[1],
                      fixture, ts], capture_output=True, text=True)
lines = sorted(line.split(": ", 1)[1] for line in run.stdout.splitlines())
expected = sorted([
    "not in the file: Sample: 'Text the file lacks'",
    "placeholders differ: Sample: 'Row %1 of %2' -> '第 %1 行'",
    "unfinished: Sample: 'Unfinished text'",
])
failures = []
if run.returncode != 1:
    failures.append(f"exit status {run.returncode}, expected 1")
if lines != expected:
    failures.append(f"reported {lines}, expected {expected}")
with open(ts, "rb") as f:
    if f.read() != before:
        failures.append("the checked file was rewritten")
for failure in failures:
    print(failure)
print(run.stdout, run.stderr, sep="")
sys.exit(1 if failures else 0)
