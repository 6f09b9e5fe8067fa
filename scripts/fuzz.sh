#!/usr/bin/env bash
# Builds the parsers' fuzz harnesses (fuzz/) with clang-14 and the address and undefined-behaviour
# sanitizers into build-fuzz (or the folder given), replays every seed corpus, then fuzzes each
# harness for $FUZZ_SECONDS seconds (3 by default; 0 replays only) and prints how many inputs it
# ran; harness names after the folder ("calibrationecho") limit the run to those. New inputs go
# to the build folder, never into the committed corpora. Exits 77 (ctest's "skipped") where
# clang or its fuzzer runtime is missing; the edition is $VELMORA_EDITION (USER).
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(realpath -m "${1:-build-fuzz}")"
shift $(($# > 0 ? 1 : 0))
only=" $* "
seconds="${FUZZ_SECONDS:-3}"

clang="$(command -v clang++-14 || true)"
if [ -z "$clang" ] || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, long) { return 0; }' |
        "$clang" -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
    echo "fuzz: clang++-14 with its fuzzer runtime (clang-14, libclang-rt-14-dev) not found; skipped" >&2
    exit 77
fi

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER="$clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_EDITION="${VELMORA_EDITION:-USER}" >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

status=0
for harness in "$build"/fuzz_*; do
    [ -f "$harness" ] && [ -x "$harness" ] || continue
    name="$(basename "$harness")"
    name="${name#fuzz_}"
    [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || continue
    seeds="fuzz/corpus/$name"
    mkdir -p "$build/work/$name" "$build/artifacts"
    if ! "$harness" -runs=0 -artifact_prefix="$build/artifacts/$name-" "$seeds" \
            >"$build/$name.replay.log" 2>&1; then
        echo "fuzz: $name: a seed input fails" >&2
        tail -20 "$build/$name.replay.log" >&2
        status=1
        continue
    fi
    if [ "$seconds" -gt 0 ]; then
        if "$harness" -max_total_time="$seconds" -print_final_stats=1 \
                -artifact_prefix="$build/artifacts/$name-" "$build/work/$name" "$seeds" \
                >"$build/$name.fuzz.log" 2>&1; then
            runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.fuzz.log")"
            echo "fuzz: $name: corpus of $(ls "$seeds" | wc -l) replayed, $runs inputs in ${seconds} s, no failure"
        else
            echo "fuzz: $name: failure found (input in $build/artifacts/)" >&2
            grep -E "property broken|ERROR|runtime error" "$build/$name.fuzz.log" | head -5 >&2
            status=1
        fi
    else
        echo "fuzz: $name: corpus of $(ls "$seeds" | wc -l) replayed, no failure"
    fi
done
exit $status
