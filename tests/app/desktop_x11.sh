#!/usr/bin/env bash
# The desktop tool under a real X server: velmora starts with the simulated bus on offer and
# stays up; the main window, drawn by the documentation's pictures program, opens the simulated
# bus, searches it, takes live readings and is saved as a picture; it reports what it showed.
# Started, the tool makes no data folder (it is made when the calibration window opens).
# Usage: desktop_x11.sh <bin dir>
set -euo pipefail
bin="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb() { xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" "$@"; }
status=0
XDG_DATA_HOME="$out/data" xvfb timeout 5 "$bin/velmora" --simulate 2>"$out/started.txt" || status=$?
[ "$status" = 124 ] || { cat "$out/started.txt" >&2; echo "velmora ended by itself ($status)" >&2; exit 1; }
if [ -e "$out/data/velmora" ] || [ -e "$out/data/VELMORA" ]; then
    echo "velmora made a data folder at start: $(ls "$out/data")" >&2
    exit 1
fi
xvfb "$bin/docs-pictures" "$out" --readings-seconds 16 >"$out/shown.txt"
cat "$out/shown.txt"
[ -s "$out/mainwindow.png" ] || { echo "no picture was written" >&2; exit 1; }
grep -q '^CCD List: 05,18,200$' "$out/shown.txt" || { echo "the search did not list 05,18,200" >&2; exit 1; }
grep -Eq '^[0-9:APM ]+  X: .{8}  Y: .{8}  $' "$out/shown.txt" || { echo "no reading was listed" >&2; exit 1; }
echo "window shown with the search result and live readings"
