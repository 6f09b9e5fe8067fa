#!/usr/bin/env bash
# velmora-cli's bash completion in a bash session: file arguments complete as the shell's own
# file names in an interactive bash (a name with blanks stays one word), and the commands
# offered are exactly those of the edition built, as velmora-cli --help lists them. Run once
# without and once with bash-completion (its _filedir) when that is installed.
# Usage: completion.sh COMPLETION_FILE VELMORA_CLI
set -uo pipefail
completion=$(realpath "$1")
cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/site a" && touch "$work/site a/readings 1.csv" "$work/site a/readings 2.csv" \
    "$work/plain.mdb"
failures=0

# Prints COMPREPLY, one entry a line, for the words of a command line typed so far (the last
# word is the one being completed).
complete_line() {
    local loader=$1
    shift
    bash --norc --noprofile -c '
        cd "$1" || exit 1
        loader=$2 completion=$3
        shift 3
        [ -n "$loader" ] && . "$loader"
        . "$completion"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _velmora_cli velmora-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"
    ' completion "$work" "$loader" "$completion" "$@" 2>/dev/null
}

expect() {
    local loader=$1 want=$2
    shift 2
    local got
    got=$(complete_line "$loader" "$@" | sort)
    if [ "$got" != "$want" ]; then
        echo "FAIL (${loader:-plain bash}): velmora-cli ${*:2} <TAB> offered:"
        printf '  [%s]\n' "$got"
        echo "  wanted:"
        printf '  [%s]\n' "$want"
        failures=$((failures + 1))
    fi
}

# The commands of the edition built: the first word of each line of --help's command list.
# (The field edition lists calibration only to say it is not there.)
# A command's usage may go on over lines indented further.
commands=$("$cli" --help | sed -n '/^commands:/,/^$/p' |
    awk '/^  [a-z]/ { if (line) print line; line = $0; next } /^    / { line = line $0 }
         END { if (line) print line }' |
    grep -v 'not in USER edition' | sed -n 's/^  \([a-z]\+\).*/\1/p' | sort)
offered=$(complete_line "" velmora-cli "" | grep -v '^-' | sort)
if [ "$commands" != "$offered" ]; then
    echo "FAIL: commands offered differ from velmora-cli --help's:"
    diff <(echo "$commands") <(echo "$offered")
    failures=$((failures + 1))
fi

loaders=("")
if [ -f /usr/share/bash-completion/bash_completion ]; then
    loaders+=(/usr/share/bash-completion/bash_completion)
fi
# File arguments in an interactive bash: Tab, then Enter; the words the command got.
here=$(dirname "$(realpath "$0")")
lines=('velmora-cli --port sim read --csv site\ a/readings\ 1'
       'velmora-cli --port=sim --trace site\ a/readings\ 1'
       'velmora-cli --port sim download pl'
       'velmora-cli --port sim gray x --data site\ a/readings\ 1'
       'velmora-cli --port sim gray x --graph pl'
       'velmora-cli --port sim snapshot save pl'
       'velmora-cli --port sim report visit.pdf --notes site\ a/readings\ 1')
wanted=('--port|sim|read|--csv|site a/readings 1.csv|end'
        '--port=sim|--trace|site a/readings 1.csv|end'
        '--port|sim|download|plain.mdb|end'
        '--port|sim|gray|x|--data|site a/readings 1.csv|end'
        '--port|sim|gray|x|--graph|plain.mdb|end'
        '--port|sim|snapshot|save|plain.mdb|end'
        '--port|sim|report|visit.pdf|--notes|site a/readings 1.csv|end')
if echo "$commands" | grep -qx calibration; then
    lines+=('velmora-cli --port sim calibration x load pl' 'velmora-cli --port sim calibration x save pl')
    wanted+=('--port|sim|calibration|x|load|plain.mdb|end' '--port|sim|calibration|x|save|plain.mdb|end')
else
    # The field edition has no calibration: nothing is completed after it.
    lines+=('velmora-cli --port sim calibration x load pl')
    wanted+=('--port|sim|calibration|x|load|pl|end')
fi
for loader in "${loaders[@]}"; do
    mapfile -t got < <(cd "$work" && timeout 120 python3 "$here/completion_session.py" \
        "$completion" "$loader" "${lines[@]}")
    for i in "${!lines[@]}"; do
        if [ "${got[i]:-}" != "${wanted[i]}" ]; then
            echo "FAIL (${loader:-plain bash}): ${lines[i]} <TAB> gave ${got[i]:-nothing}, wanted ${wanted[i]}"
            failures=$((failures + 1))
        fi
    done
    # Words: the field edition offers neither calibration nor stitch, nor self calibration.
    if echo "$commands" | grep -qx calibration; then
        expect "$loader" "--self-cal" velmora-cli --port sim wire set 1 2 --
    else
        expect "$loader" "" velmora-cli --port sim ca
        expect "$loader" "" velmora-cli --port sim st
        expect "$loader" "" velmora-cli --port sim wire set 1 2 --
    fi
done

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "completion: checked with ${#loaders[@]} kind(s) of file completion"
