#!/usr/bin/env bash
# Builds the Debian package build-package/package/velmora_<version>_<arch>.deb with CPack and
# checks it: the files it must hold (dpkg-deb -c), the desktop entry, the AppStream metainfo
# (appstreamcli validate), lintian with no errors, and that a second build of the same sources
# in another folder gives the same package byte for byte (VELMORA_PACKAGE_REPRODUCIBLE=0 leaves
# that out). Installs the Debian packages it needs first, as scripts/setup.sh does. The build
# folder ($VELMORA_PACKAGE_BUILD_DIR, build-package) builds only the three programs, with
# Debian's hardening flags and without the tests, for the edition $VELMORA_EDITION (USER), with
# $VELMORA_PACKAGE_JOBS compile jobs (one per processor) for a machine shared with other builds.
# Standard output is the package's absolute path alone.
set -euo pipefail
cd "$(dirname "$0")/.."

# No Qt Test and no private headers: the package build leaves the tests out.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-l10n-tools
          libqt6sql6-sqlite libqcustomplot-dev libmosquitto-dev
          dpkg-dev lintian desktop-file-utils appstream gzip)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"

# Every time in the package (file times, the archives' own) is the last commit's, so two
# builds of one commit give the same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || date -d "$(dpkg-parsechangelog -l packaging/changelog -S Date 2>/dev/null || echo 2025-12-18)" +%s)
fi
export SOURCE_DATE_EPOCH
# The resource compiler stores each file's time in the program; it takes this one instead.
export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH

# Builds the package in folder $1 and prints the path of the .deb.
build_package() {
    local build
    build=$(realpath -m "$1")
    # Build type None: the flags are Debian's own (optimisation, debug info that CPack strips,
    # stack protector, fortify, read-only relocations, immediate binding). The build and
    # source folders are left out of what the compiler writes; the libraries not used (Qt's
    # print support, which only QCustomPlot names) are not linked; no build-tree RPATH.
    export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
    # (The last map that fits a path is the one used: the build folder after the sources.)
    local maps="-ffile-prefix-map=$PWD=. -ffile-prefix-map=$build=."
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS) $maps" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS) -Wl,--as-needed" \
        -DCMAKE_SKIP_BUILD_RPATH=ON \
        -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DBUILD_TESTING=OFF \
        -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" >/dev/null
    cmake --build "$build" -j"${VELMORA_PACKAGE_JOBS:-$(nproc)}" \
        --target velmora velmora-cli velmora-sim velmora-collector velmora_packaging_docs >&2
    rm -f "$build"/package/velmora_*.deb
    (cd "$build" && cpack -G DEB >&2)
    local deb
    deb=$(ls "$build"/package/velmora_*.deb)
    # Packed again with dpkg-deb: names sorted, owner root, every file time the commit's.
    local tree="$build/package/tree"
    rm -rf "$tree"
    dpkg-deb -R "$deb" "$tree"
    find "$tree" -depth -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    dpkg-deb --root-owner-group -Zxz --build "$tree" "$deb" >/dev/null
    rm -rf "$tree"
    echo "$deb"
}

build="${VELMORA_PACKAGE_BUILD_DIR:-build-package}"
deb=$(build_package "$build")

# The files a technician's install needs, each where Debian and the desktops look for it.
dpkg-deb -c "$deb" | tee "$build/package/content.txt" >&2
metainfo=usr/share/metainfo/example.c_seed_f38ad082.velmora.metainfo.xml
expected=(usr/bin/velmora usr/bin/velmora-cli usr/bin/velmora-sim usr/bin/velmora-collector
          etc/velmora/collector.conf lib/systemd/system/velmora-collector.service
          usr/lib/sysusers.d/velmora-collector.conf usr/share/man/man1/velmora-collector.1.gz
          usr/share/velmora/readme.txt
          usr/share/applications/velmora.desktop
          usr/share/icons/hicolor/scalable/apps/velmora.svg
          "$metainfo"
          usr/share/man/man1/velmora.1.gz usr/share/man/man1/velmora-cli.1.gz
          usr/share/man/man1/velmora-sim.1.gz
          usr/share/bash-completion/completions/velmora-cli
          usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/velmora.png")
done
absent=()
for f in "${expected[@]}"; do
    grep -q " \./$f\$" "$build/package/content.txt" || absent+=("$f")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "package: missing from $deb: ${absent[*]}" >&2
    exit 1
fi
desktop-file-validate packaging/velmora.desktop >&2
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$check" "./$metainfo"
appstreamcli validate --no-net "$check/$metainfo" >&2
dpkg-deb -f "$deb" Package Version Architecture Depends Maintainer >&2
# Only what the programs use: no print support, no platform plugins package (libqt6gui6 has
# xcb and offscreen).
depends=$(dpkg-deb -f "$deb" Depends)
for unused in libqt6printsupport6 qt6-qpa-plugins; do
    if [[ $depends == *"$unused"* ]]; then
        echo "package: depends on $unused, which it does not use" >&2
        exit 1
    fi
done

# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --display-level ">=warning" "$deb" >&2

# The same sources built again in another folder give the same package.
if [ "${VELMORA_PACKAGE_REPRODUCIBLE:-1}" != 0 ]; then
    rm -rf "$build-again"
    again=$(build_package "$build-again")
    if ! cmp "$deb" "$again" >&2; then
        echo "package: a second build differs: $deb and $again" >&2
        exit 1
    fi
    rm -rf "$build-again"
    echo "package: a second build gave the same bytes" >&2
fi
echo "package: $deb, $(stat -c %s "$deb") bytes, lintian without errors" >&2
echo "$deb"
