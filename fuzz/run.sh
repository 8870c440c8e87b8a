#!/bin/bash
# Builds the fuzzers natively with clang and runs each for a bounded time on
# a copy of its checked-in seed corpus; fails on any finding (a crash, a
# leak, a sanitizer report, a failed check). Prints one line per fuzzer:
#   fuzz NAME: EXECUTIONS executions, FINDINGS findings
# Usage: fuzz/run.sh [--seconds N] [--build DIR] [NAME...]   (names: icon table lines number)
# A finding's input is kept in DIR/NAME-artifacts/; replay it with
#   DIR/NAME_fuzz DIR/NAME-artifacts/crash-...
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
seconds=30
build="$here/../build/fuzz"
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        *) break ;;
    esac
done
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(icon table lines number)

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target "${names[@]/%/_fuzz}" >/dev/null

status=0
for name in "${names[@]}"; do
    corpus="$build/$name-corpus"
    artifacts="$build/$name-artifacts"
    # A copy: the seeds stay as checked in, new inputs stay in the build.
    rm -rf "$corpus" "$artifacts"
    mkdir -p "$corpus" "$artifacts"
    cp "$here/corpus/$name/"* "$corpus/"
    log="$build/$name.log"
    set +e
    "$build/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "$corpus" >"$log" 2>&1
    code=$?
    set -e
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    findings=$(find "$artifacts" -type f | wc -l)
    if [ "$code" -ne 0 ] && [ "$findings" -eq 0 ]; then findings=1; fi
    echo "fuzz $name: ${runs:-0} executions, $findings findings"
    if [ "$findings" -ne 0 ]; then
        tail -40 "$log"
        status=1
    fi
done
exit $status
