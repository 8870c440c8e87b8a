#!/bin/bash
# The reference check itself: it passes on the real header and reference,
# and fails, naming the culprit, when the header declares an operation the
# reference lacks, or when the reference names one the header lacks.
#   check_reference_test.sh CHECK HEADER REFERENCE_DIR
set -euo pipefail
check="$1" header="$2" reference="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

expect_failure_naming() { # name, then the check's arguments
    local name="$1" output
    shift
    if output="$(bash "$check" "$@" 2>&1)"; then
        echo "FAIL: the check passed although $name is wrong:"
        echo "$output"
        exit 1
    fi
    if ! grep -q "$name" <<<"$output"; then
        echo "FAIL: the check failed without naming $name:"
        echo "$output"
        exit 1
    fi
    echo "fails as it should: $(grep "$name" <<<"$output")"
}

bash "$check" "$header" "$reference"

# An operation added to the header without an entry.
cp "$header" "$work/toolkit.h"
printf '%s\n' 'int kt_EditFakeOperation(HWND field, int count);' >>"$work/toolkit.h"
expect_failure_naming kt_EditFakeOperation "$work/toolkit.h" "$reference"

# A variable likewise.
cp "$header" "$work/toolkit.h"
printf '%s\n' 'extern int kt_FakeCounter;' >>"$work/toolkit.h"
expect_failure_naming kt_FakeCounter "$work/toolkit.h" "$reference"

# A name only in a comment of the header declares nothing.
cp "$header" "$work/toolkit.h"
printf '%s\n' '/* kt_OnlyInComment(HWND w); */' >>"$work/toolkit.h"
bash "$check" "$work/toolkit.h" "$reference" >/dev/null

# An entry for an operation that does not exist, in a heading ...
cp -r "$reference" "$work/reference"
printf '\n%s\n\n%s\n' '### kt_EditVanished' 'Gone.' >>"$work/reference/edit.md"
expect_failure_naming kt_EditVanished "$header" "$work/reference"

# ... on a names line ...
rm -rf "$work/reference" && cp -r "$reference" "$work/reference"
printf '\n%s\n' 'Names: kt_EditDestroy, kt_EditVanishedToo' >>"$work/reference/edit.md"
expect_failure_naming kt_EditVanishedToo "$header" "$work/reference"

# ... or in the text.
rm -rf "$work/reference" && cp -r "$reference" "$work/reference"
printf '\n%s\n' 'See `kt_EditRenamedAway`.' >>"$work/reference/edit.md"
expect_failure_naming kt_EditRenamedAway "$header" "$work/reference"

# An entry's heading removed: a name the text still mentions (as the page's
# example does) has no entry.
rm -rf "$work/reference" && cp -r "$reference" "$work/reference"
sed -i -E '/^#{2,4} .*\bkt_EditCreate\b/d' "$work/reference/edit.md"
grep -q 'kt_EditCreate(' "$work/reference/edit.md"
expect_failure_naming 'entry in the reference: kt_EditCreate$' "$header" "$work/reference"

# A page the index does not list.
rm -rf "$work/reference" && cp -r "$reference" "$work/reference"
printf '%s\n' '# Unlisted' >"$work/reference/unlisted.md"
expect_failure_naming 'not listed in the index: unlisted.md' "$header" "$work/reference"

echo "the reference check passes and fails as it should"
