#!/usr/bin/env bash
# Sets up (packages, build) and runs every test. Windows are tested offscreen; the end-to-end
# tests start velmora-sim on a pseudo-terminal themselves.
set -euo pipefail
cd "$(dirname "$0")/.."
# What the tests use beyond building and running: the sqlite3 client, poppler's tools (the
# service report read back), locales (a decimal-comma locale), an X server for the desktop
# tests, bash-completion and python3 for the completion test (an interactive bash on a
# pseudo-terminal), clang and its runtime for the fuzz harnesses, the sanitizers and the clang
# build (about 230 MB, so scripts/setup.sh leaves them out), a PostgreSQL server and an MQTT
# broker (with its clients) that the collector's tests start on the loopback; Qt's translation
# tools for the translations check (lupdate over the sources; also installed by setup.sh).
packages=(sqlite3 poppler-utils qt6-l10n-tools qt6-translations-l10n locales xvfb xauth bash-completion python3 clang-14 libclang-rt-14-dev
          postgresql mosquitto mosquitto-clients)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"

# The end-to-end tests run once more under a decimal-comma locale (.ci/run): generate it where
# it is missing, enabled in /etc/locale.gen so that a later locale-gen keeps it.
test_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "Generating the locale $test_locale" >&2
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi
    if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
        "${as_root[@]}" sed -i "s/^# *\($test_locale UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
        echo "$test_locale UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${as_root[@]}" locale-gen >&2
fi

./scripts/setup.sh
build="${VELMORA_BUILD_DIR:-build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 600
