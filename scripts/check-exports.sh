#!/bin/bash
# Every kt_ name the library exports must be a plain C name declared in the
# public header, and every kt_ operation the header declares must be in the
# library: a C++-decorated or undeclared export is a family copy that lost
# its extern "C" or its declaration.
#   check-exports.sh NM LIBRARY HEADER
set -euo pipefail
nm_tool="$1" library="$2" header="$3"

# Defined global symbols; i686 C names carry one leading underscore.
exported="$("$nm_tool" -g --defined-only "$library" | awk 'NF >= 3 {print $3}' | sort -u)"
underscore=""
# From the list, not a pipe: grep -q closing early would fail the pipe under pipefail.
if grep -q '^_kt_' <<<"$exported"; then
    underscore="_"
fi

declared="$(tr '\n' ' ' <"$header" | grep -oE '\bkt_[A-Za-z0-9_]+(\(|;|\[)' |
            sed -E 's/[(;[]$//' | sort -u)"

failures=0
while read -r symbol; do
    [ -z "$symbol" ] && continue
    case "$symbol" in
    *kt_*) ;;
    *) continue ;;
    esac
    name="${symbol#"$underscore"}"
    # A C callback (stdcall) carries its argument size: kt_DrawButtonProc@16.
    [[ "$name" =~ ^(kt_[A-Za-z0-9_]+)@[0-9]+$ ]] && name="${BASH_REMATCH[1]}"
    if [[ ! "$name" =~ ^kt_[A-Za-z0-9_]+$ ]]; then
        echo "decorated export: $symbol"
        failures=$((failures + 1))
    elif ! grep -qx "$name" <<<"$declared"; then
        echo "exported but not declared in $(basename "$header"): $name"
        failures=$((failures + 1))
    fi
done <<<"$exported"

while read -r name; do
    [ -z "$name" ] && continue
    if ! grep -qxE "$underscore$name(@[0-9]+)?" <<<"$exported"; then
        echo "declared but not in the library: $name"
        failures=$((failures + 1))
    fi
done <<<"$declared"

echo "$failures problems"
[ "$failures" -eq 0 ]
