# Sourced by the picture scripts: runs PROGRAM with its arguments under a virtual X server,
# where it draws a window and saves it as OUT, and checks that the picture was written.
#   save_window_picture OUT PROGRAM [ARGUMENT ...]
save_window_picture() {
    local out="$1" program="$2"
    shift 2
    if [ ! -x "$program" ]; then
        echo "No $program: build first (scripts/setup.sh)." >&2
        exit 1
    fi
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
    mkdir -p "$(dirname "$out")"
    rm -f "$out"
    xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -dpi 96" "$program" "$@"
    [ -s "$out" ] || { echo "No picture was written." >&2; exit 1; }
}
