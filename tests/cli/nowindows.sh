#!/usr/bin/env bash
# velmora-cli draws its pictures with the pictures library and carries no window: no dialog,
# message box, file dialog, main window or window class of this program is in its binary.
# Usage: nowindows.sh NM VELMORA_CLI
set -euo pipefail
nm="$1" program="$2"
symbols="$("$nm" -C "$program")"
found="$(grep -E 'QDialog::|QMainWindow::|QMessageBox::|QFileDialog::|velmora::(Form[0-9]+|Celebration1|GrayScaleChart|SetAuto|MessageBoxPrompter|OperationTracker|GridRows)\b' <<<"$symbols" || true)"
if [ -n "$found" ]; then
    echo "velmora-cli carries window code:" >&2
    head -20 <<<"$found" >&2
    exit 1
fi
grep -q 'velmora::saveGrayChartPicture' <<<"$symbols" || { echo "velmora-cli draws no chart" >&2; exit 1; }
