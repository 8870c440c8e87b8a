#!/bin/bash
# Runs the reliability checks (malformed-input corpus, saves failing
# part-way, fuzzers, handle and calculator soaks) and writes their tables
# into README.md between
# <!-- reliability:begin --> and <!-- reliability:end -->, one function per
# section, every figure from this run. Also prints the table.
#   bash scripts/reliability.sh          short run: each fuzzer 30 s, the soak
#                                        as CI runs it
#   bash scripts/reliability.sh --full   each fuzzer 10 min, 5,000 cycles per
#                                        control family, 50,000 calls per drawing
#                                        operation, 100,000 calculator Enters
# KT_FUZZ_SECONDS, KT_SOAK_CYCLES, KT_SOAK_DRAWS and KT_SOAK_ENTERS override
# either. Fails when any check fails (the table is written all the same).
# The fuzzers run beside the soaks (one native core, one for Wine).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
cd "$KT_ROOT"

# The counts given from outside, for the table's note of how it was made.
given=""
for name in KT_FUZZ_SECONDS KT_SOAK_CYCLES KT_SOAK_DRAWS KT_SOAK_ENTERS; do
    [ -n "${!name:-}" ] && given+="$name=${!name} "
done

if [ "${1:-}" = --full ]; then
    mode=full
    : "${KT_FUZZ_SECONDS:=600}" "${KT_SOAK_CYCLES:=5000}" "${KT_SOAK_DRAWS:=50000}" "${KT_SOAK_ENTERS:=100000}"
else
    mode=short  # the soak tests' own defaults, as CI runs them
    : "${KT_FUZZ_SECONDS:=30}"
fi
export KT_SOAK_CYCLES KT_SOAK_DRAWS KT_SOAK_ENTERS

bash scripts/install-deps.sh
arch="$(kt_detect_arch)"
build="${KT_BUILD_DIR:-build/test-$arch}"
work="$build/reliability"
mkdir -p "$work"
failed=0

row() { echo "| $1 | $2 | $3 | $4 | $5 |"; }

# ---- Fuzzing: each native fuzzer for a bounded time on its seed corpus ----
fuzz_section() {
    local what=(
        "icon icon file reader (toolkit/draw/iconfile.cpp)"
        "table table file line splitter (toolkit/data/tablesplit.cpp)"
        "lines text file line measurer (toolkit/services/linereader.h)"
        "number number formatter, read back as atof reads (toolkit/services/numtext.cpp)"
    )
    local entry name line runs findings
    for entry in "${what[@]}"; do
        name="${entry%% *}"
        set +e
        line=$(bash fuzz/run.sh --seconds "$KT_FUZZ_SECONDS" --build "$build/fuzz" "$name" | grep "^fuzz $name:")
        set -e
        runs=$(echo "$line" | sed -n 's/.*: \([0-9]*\) executions.*/\1/p')
        findings=$(echo "$line" | sed -n 's/.*, \([0-9]*\) findings/\1/p')
        local result=PASS
        if [ "${findings:-1}" != 0 ]; then result=FAIL; failed=1; fi
        row "Fuzzing" "${entry#* }" "${KT_FUZZ_SECONDS} s, libFuzzer + ASan + UBSan" \
            "${runs:-0} executions, ${findings:-?} findings" "$result"
    done
}

# Runs a test program of the Wine build with the soak's counts and prints
# its "SOAK |" lines; a failing program fails the section.
soak_lines() {
    local program="$1" out="$work/$1.log"
    set +e
    (cd "$build/tests" && KT_RUN_TIMEOUT=14400 "$KT_ROOT/scripts/winerun" "./$program.exe" >"$KT_ROOT/$out" 2>&1)
    local status=$?
    set -e
    tr -d '\r' <"$out" | grep '^SOAK |' || true
    if [ $status -ne 0 ]; then
        echo "$program failed (exit $status), see $out" >&2
        failed=1
    fi
}

# "SOAK | name | count | GDI a -> b | windows a -> b | menus a -> b ..." as a row.
soak_row() {
    local section="$1" line="$2"
    IFS='|' read -r _ name count rest <<<"$line"
    name="$(echo "$name" | sed 's/^ *//;s/ *$//')"
    count="$(echo "$count" | sed 's/^ *//;s/ *$//')"
    local figures result=PASS
    figures="$(echo "$rest" | sed 's/^ *//;s/ *$//;s/ *| */, /g;s/->/→/g')"
    # Every "a -> b" of handles must be equal; results wrong must be 0.
    while read -r a b; do
        [ "$a" = "$b" ] || result=FAIL
    done < <(echo "$rest" | grep -o '\(GDI\|windows\|menus\) [0-9]* -> [0-9]*' | awk '{print $2, $4}')
    if echo "$rest" | grep -q 'results wrong [1-9]'; then result=FAIL; fi
    if echo "$rest" | grep -q 'private KiB'; then
        local before peak
        before=$(echo "$rest" | sed -n 's/.*private KiB \([0-9]*\) -> .*/\1/p')
        peak=$(echo "$rest" | sed -n 's/.*peak \([0-9]*\)).*/\1/p')
        [ "$peak" -le $((before + 256)) ] || result=FAIL
    fi
    [ $result = PASS ] || failed=1
    row "$section" "$name" "$count" "$figures" "$result"
}

# ---- Malformed input: one row per reader, from the corpus test's CORPUS lines
corpus_section() {
    local out="$work/corpus_test.log" start seconds
    start=$SECONDS
    run_program corpus_test "$out"
    echo "| Malformed input, per reader | Cases | Results (code: cases) |"
    echo "|---|---|---|"
    sed -n 's/^CORPUS \([^ ]*\) cases=\([0-9]*\) codes=\(.*\)$/| \1 | \2 | \3 |/p' "$out" |
        sed 's/,/, /g; s/:/: /g'
    echo
    echo "The whole corpus ran in $((SECONDS - start)) s (one process; CTest limits each case to 120 s)."
}

# ---- Whole-file saves failing part-way: each keeps the previous file ------
saves_section() {
    local out="$work/replace_test.log"
    run_program replace_test "$out"
    echo "| Saves failing part-way | Result |"
    echo "|---|---|"
    sed -n 's/^SAVES \(.*\)$/\1/p' "$out"
}

# Runs a test program of the Wine build into a log (CR removed); a failing
# program fails the script.
run_program() {
    local program="$1" log="$2" status
    set +e
    (cd "$build/tests" && KT_RUN_TIMEOUT=14400 "$KT_ROOT/scripts/winerun" "./$program.exe" 2>&1) | tr -d '\r' >"$log"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ]; then
        echo "$program failed (exit $status), see $log" >&2
        failed=1
    fi
}

# ---- Handle soak: every control family and drawing operation -------------
soak_section() {
    local line
    while IFS= read -r line; do soak_row "Handle soak" "$line"; done < <(soak_lines soak_test)
}

# ---- Calculator soak: random Enters through the real message loop -------
calculator_section() {
    local line
    while IFS= read -r line; do soak_row "Calculator soak" "$line"; done < <(soak_lines calculator_soak_test)
}

kt_build "$arch" "$build" -- soak_test calculator_soak_test corpus_test replace_test >/dev/null
# A prefix of its own: no test run shares its wineserver or its desktop.
export KT_WINEPREFIX="${KT_WINEPREFIX:-$KT_ROOT/build/wine-reliability-$arch}"
kt_start_wine "$arch"

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
started=$SECONDS
# The native fuzzers take one core while the soaks run under Wine beside them.
fuzz_section >"$work/fuzz.rows" &
fuzzing=$!
{ soak_section; calculator_section; } >"$work/soak.rows"
{ corpus_section; echo; saves_section; } >"$work/files.md"
wait $fuzzing || true
table="$work/table.md"
{
    echo "| Section | What | Run | Figures | Result |"
    echo "|---|---|---|---|---|"
    cat "$work/fuzz.rows" "$work/soak.rows"
    echo
    cat "$work/files.md"
} >"$table"
grep -q '| FAIL |$' "$table" && failed=1
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
{
    echo
    echo "Made by \`${given}bash scripts/reliability.sh${1:+ $1}\` ($mode run), $(date -u +%Y-%m-%d), $arch build"
    echo "under $(wine --version 2>/dev/null || echo Wine), $(nproc) cores, $(( (SECONDS - started) / 60 )) minutes;"
    echo "load average before: $load_before, after: $load_after."
} >>"$table"
cat "$table"

# The table replaces whatever stood between the markers.
python3 - "$table" <<'EOF'
import sys
table = open(sys.argv[1]).read().rstrip("\n")
readme = open("README.md").read()
begin, end = "<!-- reliability:begin -->", "<!-- reliability:end -->"
if begin not in readme or end not in readme:
    sys.exit("README.md has no reliability markers")
head, rest = readme.split(begin, 1)
_, tail = rest.split(end, 1)
open("README.md", "w").write(head + begin + "\n" + table + "\n" + end + tail)
EOF
exit $failed
