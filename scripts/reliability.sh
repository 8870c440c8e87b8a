#!/bin/bash
# Builds the reliability tests, runs them under Wine and writes the README's
# "Reliability" table between its markers (and prints it). One function per
# section of the table: a new kind of figure is a new function and one more
# line in sections().
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
cd "$KT_ROOT"

bash scripts/install-deps.sh
arch="$(kt_detect_arch)"
build="${KT_BUILD_DIR:-build/test-$arch}"
kt_build "$arch" "$build" -- corpus_test replace_test >/dev/null
kt_start_wine "$arch"

run() { (cd "$build/tests" && KT_RUN_TIMEOUT=600 "$KT_ROOT/scripts/winerun" "$@" | tr -d '\r'); }

# Rows of the malformed-input corpus: one per reader, from the CORPUS lines
# the corpus test prints. A failed case fails the script.
corpus_section() {
    local out start seconds
    start="$(date +%s.%N)"
    out="$(run ./corpus_test.exe)" || { echo "$out" >&2; echo "corpus_test failed" >&2; return 1; }
    seconds="$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { print b - a }')"
    echo "| Malformed input, per reader | Cases | Results (code: cases) |"
    echo "|---|---|---|"
    echo "$out" | sed -n 's/^CORPUS \([^ ]*\) cases=\([0-9]*\) codes=\(.*\)$/| \1 | \2 | \3 |/p' |
        sed 's/,/, /g; s/:/: /g'
    echo
    printf 'The whole corpus ran in %.1f s (one process; CTest limits each case to 120 s).\n' "$seconds"
}

# Whole-file saves failing part-way: each must return its code and keep the
# previous file; the row names the saves and the fail points tried.
saves_section() {
    local out
    out="$(run ./replace_test.exe)" || { echo "$out" >&2; echo "replace_test failed" >&2; return 1; }
    echo
    echo "| Saves failing part-way | Result |"
    echo "|---|---|"
    echo "$out" | sed -n 's/^SAVES \(.*\)$/\1/p'
}

sections() {
    corpus_section
    saves_section
    echo
    echo "Run by \`bash scripts/reliability.sh\`: the $arch build under $WINEARCH Wine," \
         "$("$WINE" --version), $(date -u +%Y-%m-%d)."
}

table="$(sections)"
echo "$table"
readme="$KT_ROOT/README.md"
python3 - "$readme" "$table" <<'PY'
import sys
path, table = sys.argv[1], sys.argv[2]
text = open(path, encoding="utf-8").read()
begin, end = "<!-- reliability:begin -->", "<!-- reliability:end -->"
if begin not in text or end not in text:
    sys.exit("README.md has no reliability markers")
head, rest = text.split(begin, 1)
_, tail = rest.split(end, 1)
open(path, "w", encoding="utf-8").write(head + begin + "\n" + table + "\n" + end + tail)
PY
