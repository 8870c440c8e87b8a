#!/bin/bash
# Starts the shipped calculator as the run command does and types into it
# through the display server, as a user would; reads the fields back from
# another process. Every step waits for what it must bring about (the focus,
# the field's text, the result), never for a fixed time.
set -u
exe="$1"
probe="$2"
run="$(dirname "${BASH_SOURCE[0]}")/../../scripts/winerun"
probe() { "$run" --timeout 30 "$probe" "$@" | tr -d '\r'; }

# CTest stops the script after 300 s; everything here ends before that.
"$run" --timeout 240 "$exe" &
app=$!
trap 'kill $app 2>/dev/null' EXIT

[ "$(probe wait)" = ready ] || { echo "calculator did not come up"; exit 1; }

# Polls the probe's dump until the test given as a command holds on it, at
# most 10 s; the last dump is left in $dump.
dump=""
await() {
    local deadline=$((SECONDS + 10))
    while :; do
        dump=$(probe dump)
        "$@" && return 0
        [ $SECONDS -ge $deadline ] && return 1
    done
}
# Field N's text in the dump (0 length .. 5 count), and the focused field.
field_is() { [ "$(cut -d'|' -f$(($1 + 1)) <<<"$dump")" = "$2" ]; }
focus_is() { [ "${dump##*focus=}" = "$1" ]; }
dump_is() { [ "$dump" = "$1" ]; }

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

click() {
    local xy
    xy=$(probe center "$1")
    xdotool mousemove $xy click 1
    await focus_is "$1" || fail "click did not focus field $1: $dump"
}

# Field numbers: 0 length, 1 width, 2 thickness, 3 weight, 5 count.
fill() {
    click "$1"
    xdotool key End
    for _ in 1 2 3 4 5 6 7 8; do xdotool key BackSpace; done
    await field_is "$1" "" || fail "field $1 not emptied: $dump"
    [ -n "$2" ] && xdotool type --delay 30 "$2"
    await field_is "$1" "$2" || fail "field $1 does not read '$2': $dump"
}

# length width thickness count weight-typed enter-in | expected dump
check() {
    local expected="$7"
    fill 0 "$1"; fill 1 "$2"; fill 2 "$3"
    [ "$4" != - ] && fill 5 "$4"
    [ "$5" != - ] && fill 3 "$5"
    click "$6"
    xdotool key Return
    if await dump_is "$expected"; then
        echo "ok: $dump"
    else
        fail "expected $expected, got $dump"
    fi
}

await dump_is "|||||1|focus=0" || fail "first paint: $dump"

check 1000 1000 1 1 - 5  "1000|1000|1|7.85|8.00|1|focus=5"
check 2000 1000 10 3 - 2 "2000|1000|10|471.00|480.00|3|focus=0"
check 1000 1000 1 - 20 3 "1000|1000|1|23.55|24.00|3|focus=3"
check 1000 1000 1 - 3 3  "1000|1000|1|7.85|8.00|1|focus=3"
check "" "" "" 1 - 0     "|||0.00|0.00|1|focus=1"

probe close >/dev/null
wait $app
status=$?
trap - EXIT
[ $status -eq 0 ] || fail "exit status $status after closing"
echo "$failures failures"
[ $failures -eq 0 ]
