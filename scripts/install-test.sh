#!/usr/bin/env bash
# Full install test of the Debian package in a fresh Debian 12 root made with debootstrap: the
# package installs with apt-get; a normal user in dialout searches the simulated bus with
# velmora-cli and reads its manual page; velmora --simulate shows its window under Xvfb; the
# fonts the tool is laid out for are found (fc-match); the bash completion loads; the icons and
# the AppStream metainfo are in place. Builds the
# package first with scripts/package.sh unless a .deb is given. Needs root (or sudo) and the
# Debian mirror this machine's apt uses; takes a few minutes, so it runs apart from CI.
#   scripts/install-test.sh [velmora_VERSION_ARCH.deb]
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-test: needs root, or sudo" >&2; exit 1; }
    exec sudo "$0" "$@"
fi
# Installing debootstrap, like everything else this script prints, goes to standard error.
. scripts/debian-packages.sh
install_missing_packages debootstrap

deb="${1:-}"
[ -n "$deb" ] || deb=$(scripts/package.sh)
# package.sh prints the package's path alone on standard output; anything else is a fault.
if [ "$(printf '%s\n' "$deb" | wc -l)" -ne 1 ] || [ ! -f "$deb" ]; then
    echo "install-test: no package: scripts/package.sh gave '$deb'" >&2
    exit 1
fi

# The mirror of this machine's own apt sources (deb822 or one-line format).
mirror=$(grep -hs -m1 '^URIs:' /etc/apt/sources.list.d/debian.sources | awk '{print $2}' || true)
[ -n "$mirror" ] || mirror=$(grep -hs -m1 '^deb .*bookworm' /etc/apt/sources.list | awk '{print $2}' || true)
[ -n "$mirror" ] || { echo "install-test: no Debian mirror in /etc/apt" >&2; exit 1; }

root=$(mktemp -d /var/tmp/velmora-root.XXXXXX)
# A system's root is readable by everyone (mktemp makes it 0700): a normal user inside, and
# man-db's own user, must reach its files.
chmod 0755 "$root"
mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || true
    done
    # Never remove the root while anything is still mounted inside it.
    if findmnt -rn -o TARGET | grep -q "^$root/"; then
        echo "install-test: $root still has mounts; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
bind() {
    mkdir -p "$root$1"
    mount --bind "$1" "$root$1"
    mounts+=("$root$1")
}

echo "install-test: debootstrap bookworm into $root" >&2
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
    { tail -20 "$root.log" >&2; exit 1; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mounts+=("$root/proc")
bind /dev
bind /dev/pts
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
in_root apt-get update -qq
# The package with what it depends on, and the tools the checks below use.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "./tmp/$name" \
    xvfb xauth x11-utils man-db fontconfig >&2
size=$(in_root dpkg-query -W -f='${Installed-Size}' velmora)
# A technician's account: a normal user in dialout, as the README's install has it.
in_root useradd -m -s /bin/bash -G dialout technician
as_user() {
    chroot "$root" runuser -u technician -- env -i PATH=/usr/bin:/bin HOME=/home/technician \
        LANG=C.UTF-8 MANWIDTH=80 "$@"
}

failures=0
check() {
    local what=$1
    shift
    if "$@"; then
        echo "PASS: $what" >&2
    else
        echo "FAIL: $what" >&2
        failures=$((failures + 1))
    fi
}

groups=$(as_user id -nG 2>&1 || true)
check "the normal user is in dialout (groups: $groups)" grep -qw dialout <<<"$groups"
search=$(as_user velmora-cli --port sim search 2>/dev/null || true)
check "velmora-cli --port sim search as a normal user prints 05,18,200 (got '$search')" \
    [ "$search" = "05,18,200" ]
version=$(as_user velmora --version 2>/dev/null || true)
check "velmora --version without a display (got '$version')" grep -q '^velmora [0-9]' <<<"$version"
sans=$(in_root fc-match -f '%{family}' 'Liberation Sans' 2>/dev/null || true)
check "fc-match finds Liberation Sans (got '$sans')" grep -q 'Liberation Sans' <<<"$sans"
cjk=$(in_root fc-match -f '%{family}' ':lang=zh-cn' 2>/dev/null || true)
check "fc-match finds a CJK font (got '$cjk')" grep -Eq 'WenQuanYi|Noto Sans CJK' <<<"$cjk"

# The main window (titled VELMORA..., larger than Qt's 1x1 leader window) shows up in the X
# server's window tree within a few seconds.
cat >"$root/tmp/window.sh" <<'INNER'
velmora --simulate &
pid=$!
shown=1
window='"VELMORA[^"]*": .* [0-9]{2,}x[0-9]{2,}'
for _ in $(seq 40); do
    if xwininfo -root -tree | grep -Eq "$window"; then shown=0; break; fi
    sleep 0.5
done
xwininfo -root -tree | grep -E "$window" >&2 || true
kill "$pid"
wait "$pid" 2>/dev/null
exit $shown
INNER
check "velmora --simulate shows its window under Xvfb" \
    in_root xvfb-run -a sh /tmp/window.sh

manpage=$(as_user man -P cat velmora-cli 2>&1 || true)
check "man velmora-cli renders for a normal user" grep -q 'command-line front end' <<<"$manpage"
check "bash completion of velmora-cli loads" \
    in_root bash -c '. /usr/share/bash-completion/completions/velmora-cli && complete -p velmora-cli >/dev/null'
check "desktop entry and icon installed" \
    test -f "$root/usr/share/applications/velmora.desktop" \
    -a -f "$root/usr/share/icons/hicolor/scalable/apps/velmora.svg"
check "help text installed" test -f "$root/usr/share/velmora/readme.txt"
icons=0
for icon in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$root/usr/share/icons/hicolor/$icon/apps/velmora.png" ] && icons=$((icons + 1))
done
check "icons at six sizes ($icons)" [ "$icons" -eq 6 ]
check "AppStream metainfo installed" \
    test -f "$root/usr/share/metainfo/example.c_seed_f38ad082.velmora.metainfo.xml"

echo "install-test: $name, $(stat -c %s "$deb") bytes, installed size ${size} KiB" >&2
if [ "$failures" -ne 0 ]; then
    echo "install-test: $failures check(s) failed" >&2
    exit 1
fi
echo "install-test: all checks passed" >&2
