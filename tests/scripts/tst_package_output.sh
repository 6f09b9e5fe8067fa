#!/usr/bin/env bash
# The set-up scripts' package installing prints nothing on standard output, even when apt-get
# has packages to fetch and talks a lot: scripts/package.sh's standard output is the package's
# path alone. A stand-in dpkg-query says nothing is installed, a stand-in apt-get (and sudo)
# chatter on standard output as the real one does.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
for tool in dpkg-query apt-get sudo; do
    cat >"$fake/$tool" <<'TOOL'
#!/bin/sh
case "$(basename "$0")" in
    dpkg-query) exit 1 ;;
    sudo) shift; exec "$@" ;;
    *) echo "Selecting previously unselected package $*"; echo "Setting up $*" ;;
esac
TOOL
    chmod +x "$fake/$tool"
done
out=$(PATH="$fake:$PATH" bash -c ". '$here/scripts/debian-packages.sh'; install_missing_packages desktop-file-utils cmake" 2>/dev/null)
if [ -n "$out" ]; then
    echo "FAIL: install_missing_packages printed on standard output: $out"
    exit 1
fi
err=$(PATH="$fake:$PATH" bash -c ". '$here/scripts/debian-packages.sh'; install_missing_packages desktop-file-utils" 2>&1 >/dev/null)
case "$err" in
    *"Installing: desktop-file-utils"*"Selecting previously unselected"*) ;;
    *) echo "FAIL: the installing was not reported on standard error: $err"; exit 1 ;;
esac
echo "PASS: package installing keeps standard output clean"
