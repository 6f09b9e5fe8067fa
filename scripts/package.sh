#!/usr/bin/env bash
# Builds the Debian package build-package/package/velmora_<version>_<arch>.deb with CPack and
# checks it: the files it must hold (dpkg-deb -c), the desktop entry, and lintian with no
# errors. Installs the Debian packages it needs first, as scripts/setup.sh does. The build
# folder ($VELMORA_PACKAGE_BUILD_DIR, build-package) builds only the three programs, with
# Debian's hardening flags and without the tests, for the edition $VELMORA_EDITION (USER), with
# $VELMORA_PACKAGE_JOBS compile jobs (one per processor) for a machine shared with other builds.
set -euo pipefail
cd "$(dirname "$0")/.."

# No Qt Test and no private headers: the package build leaves the tests out.
packages=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
          libqt6sql6-sqlite libqcustomplot-dev libmosquitto-dev
          dpkg-dev lintian desktop-file-utils gzip)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"

build="${VELMORA_PACKAGE_BUILD_DIR:-build-package}"
# Build type None: the flags are Debian's own (optimisation, debug info that CPack strips,
# stack protector, fortify, read-only relocations, immediate binding).
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -DBUILD_TESTING=OFF \
    -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" >/dev/null
cmake --build "$build" -j"${VELMORA_PACKAGE_JOBS:-$(nproc)}" --target velmora velmora-cli velmora-sim velmora-collector velmora_packaging_docs >&2
rm -f "$build"/package/velmora_*.deb
(cd "$build" && cpack -G DEB >&2)
deb=$(ls "$build"/package/velmora_*.deb)

# The files a technician's install needs, each where Debian and the desktops look for it.
dpkg-deb -c "$deb" | tee "$build/package/content.txt" >&2
expected=(usr/bin/velmora usr/bin/velmora-cli usr/bin/velmora-sim usr/bin/velmora-collector
          etc/velmora/collector.conf lib/systemd/system/velmora-collector.service
          usr/lib/sysusers.d/velmora-collector.conf usr/share/man/man1/velmora-collector.1.gz
          usr/share/velmora/readme.txt
          usr/share/applications/velmora.desktop
          usr/share/icons/hicolor/scalable/apps/velmora.svg
          usr/share/man/man1/velmora.1.gz usr/share/man/man1/velmora-cli.1.gz
          usr/share/man/man1/velmora-sim.1.gz
          usr/share/bash-completion/completions/velmora-cli
          usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz)
absent=()
for f in "${expected[@]}"; do
    grep -q " \./$f\$" "$build/package/content.txt" || absent+=("$f")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "package: missing from $deb: ${absent[*]}" >&2
    exit 1
fi
desktop-file-validate packaging/velmora.desktop >&2
dpkg-deb -f "$deb" Package Version Architecture Depends Maintainer >&2

# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --display-level ">=warning" "$deb" >&2
echo "package: $deb, $(stat -c %s "$deb") bytes, lintian without errors" >&2
echo "$deb"
