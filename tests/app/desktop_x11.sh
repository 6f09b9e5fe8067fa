#!/usr/bin/env bash
# The desktop tool under a real X server: velmora opens the simulated bus, searches it, takes
# live readings and saves its window as a picture; it reports what the window then showed.
# Usage: desktop_x11.sh <bin dir>
set -euo pipefail
bin="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" \
    "$bin/velmora" --demo --screenshot "$out/window.png" --screenshot-delay 16 2>"$out/shown.txt"
cat "$out/shown.txt"
[ -s "$out/window.png" ] || { echo "no picture was written" >&2; exit 1; }
grep -q '^CCD List: 05,18,200$' "$out/shown.txt" || { echo "the search did not list 05,18,200" >&2; exit 1; }
grep -Eq '^[0-9:APM ]+  X: .{8}  Y: .{8}  $' "$out/shown.txt" || { echo "no reading was listed" >&2; exit 1; }
echo "window shown with the search result and live readings"
