# Sourced by the set-up scripts: installs the Debian packages given that are not there yet,
# with apt-get as root or through sudo, non-interactively. Everything it prints goes to standard
# error, so a script whose standard output is its result (scripts/package.sh) stays clean.
install_missing_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}" >&2
    local as_root
    if [ "$(id -u)" -eq 0 ]; then
        as_root=(env DEBIAN_FRONTEND=noninteractive)
    elif command -v sudo >/dev/null; then
        as_root=(sudo DEBIAN_FRONTEND=noninteractive)
    else
        echo "Installing packages needs root: run this as root, or install sudo." >&2
        exit 1
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
