#!/usr/bin/env bash
# Formats every C++ file of the project with the root's .clang-format (clang-format 14);
# --check only reports the files that differ and fails when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(clang-format)
. scripts/debian-packages.sh
install_missing_packages "${packages[@]}"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    unformatted=()
    for f in "${files[@]}"; do
        clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
    done
    if [ ${#unformatted[@]} -gt 0 ]; then
        echo "format: not formatted with .clang-format (run scripts/format.sh): ${unformatted[*]}" >&2
        exit 1
    fi
    echo "format: ${#files[@]} files formatted" >&2
else
    clang-format -i "${files[@]}"
fi
