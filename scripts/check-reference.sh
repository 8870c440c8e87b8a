#!/bin/bash
# The reference (docs/reference/*.md) must have an entry for every kt_
# operation and variable the public header declares, and name nothing the
# header does not declare; its index (README.md) lists every page.
#   check-reference.sh HEADER REFERENCE_DIR
#
# An entry names its operations in its heading ("### kt_EditCreate", or
# several joined by commas) or on a line of its own starting "Names:" (for
# a group such as a family's common verbs). Every other kt_ name in the
# pages must be declared too, so prose cannot point at a removed operation;
# upper-case names after kt_ (template names such as kt_DLG_TEMPLATE_1) are
# resource names, and a name followed by "..." (kt_WordProc...) is a
# family's prefix: neither is checked.
set -euo pipefail
header="$1" reference="$2"

shopt -s nullglob
pages=("$reference"/*.md)
if [ "${#pages[@]}" -eq 0 ]; then
    echo "no pages in $reference"
    exit 1
fi

# Declared names as check-exports.sh reads them (a name followed by "(",
# ";" or "["), with the comments taken out first so that prose beside a
# declaration cannot declare anything.
declared="$(perl -0pe 's{/\*.*?\*/}{ }gs; s{//[^\n]*}{}g' "$header" | tr '\n' ' ' |
            grep -oE '\bkt_[A-Za-z0-9_]+(\(|;|\[)' | sed -E 's/[(;[]$//' | sort -u)"

# Names that entries give: heading lines and "Names:" lines.
entries="$(cat "${pages[@]}" | grep -E '^(#{2,4} |Names:)' |
           grep -oE '\bkt_[A-Za-z0-9_]+' | sort -u || true)"
# Every kt_ name the pages mention, resource names left out.
mentioned="$(cat "${pages[@]}" | grep -oE '\bkt_[A-Za-z0-9_]+(\.\.\.)?' |
             grep -vE '^kt_[A-Z0-9_]+$|\.\.\.$' | sort -u || true)"

failures=0
while read -r name; do
    [ -z "$name" ] && continue
    echo "no entry in the reference: $name"
    failures=$((failures + 1))
done < <(comm -23 <(echo "$declared") <(echo "$entries"))

while read -r name; do
    [ -z "$name" ] && continue
    echo "named in the reference but not declared in $(basename "$header"): $name"
    failures=$((failures + 1))
done < <(comm -13 <(echo "$declared") <(sort -u <(echo "$entries") <(echo "$mentioned")))

# The index lists every page, and every page it links to exists.
index="$reference/README.md"
if [ -f "$index" ]; then
    for page in "${pages[@]}"; do
        name="$(basename "$page")"
        [ "$name" = README.md ] && continue
        if ! grep -qF "]($name)" "$index"; then
            echo "page not listed in the index: $name"
            failures=$((failures + 1))
        fi
    done
    while read -r name; do
        [ -z "$name" ] && continue
        if [ ! -f "$reference/$name" ]; then
            echo "the index links to a missing page: $name"
            failures=$((failures + 1))
        fi
    done < <(grep -oE '\]\([A-Za-z0-9_.-]+\.md\)' "$index" | sed -E 's/^\]\(//; s/\)$//' | sort -u)
else
    echo "no index: $index"
    failures=$((failures + 1))
fi

echo "$failures problems ($(grep -c . <<<"$declared") names declared)"
[ "$failures" -eq 0 ]
