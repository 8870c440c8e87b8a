#!/bin/bash
# Makes the download as its command does, unpacks it, and checks what a user
# gets: one folder with the stripped program, the guide and the licence (as
# Windows text), and a version resource that reads back the build's version.
#   zip_test.sh CMAKE BUILD_DIR VERSION VERSION_PROBE.exe [RUNNER ...]
set -u -o pipefail
cmake="$1" build="$2" version="$3" probe="$4"
run=("${@:5}")
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

zip="$build/dist/arkmeter-$version.zip"
rm -f "$zip"
"$cmake" --build "$build" --target dist >/dev/null || { echo "the dist target failed"; exit 1; }
[ -f "$zip" ] || { echo "no $zip"; exit 1; }

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked" || { echo "does not unpack"; exit 1; }
dir="$unpacked/arkmeter-$version"
listing=$(cd "$unpacked" && find . -type f | sort | tr '\n' ' ')
expected="./arkmeter-$version/LICENSE.txt ./arkmeter-$version/README.txt ./arkmeter-$version/arkmeter.exe "
[ "$listing" = "$expected" ] || fail "contents: $listing"

# Stripped: the COFF header's symbol count (at the PE header + 16) is 0.
exe="$dir/arkmeter.exe"
pe=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
symbols=$(od -An -tu4 -j$((pe + 16)) -N4 "$exe" | tr -d ' ')
[ "$symbols" = 0 ] || fail "the program is not stripped ($symbols symbols)"
cmp -s "$exe" "$build/arkmeter.exe" || fail "the zip's program is not the build's"

# The texts open in Notepad: CR LF line ends, the guide UTF-8 with its mark.
for f in README.txt LICENSE.txt; do
    lines=$(wc -l <"$dir/$f")
    crlf=$(grep -c $'\r$' "$dir/$f")
    [ "$lines" -gt 10 ] && [ "$lines" = "$crlf" ] || fail "$f: $crlf of $lines lines end in CR LF"
done
[ "$(head -c 3 "$dir/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "README.txt has no UTF-8 byte order mark"
grep -q "Arkmeter $version" "$dir/README.txt" || fail "README.txt does not name version $version"
grep -q "Decimaltecknet är punkt" "$dir/README.txt" && grep -q "decimal separator is the point" \
    "$dir/README.txt" || fail "README.txt lacks the Swedish or the English guide"
grep -q "The Arkmeter developers" "$dir/LICENSE.txt" || fail "LICENSE.txt names no holder"

# Read back from the unpacked copy (under Wine through its Z: drive, which
# is /); the probe prints the ANSI code page's text.
winpath="$exe"
[ ${#run[@]} -gt 0 ] && winpath="Z:${exe//\//\\}"
read_back=$("${run[@]}" "$probe" "$winpath" | tr -d '\r' | iconv -f CP1252 -t UTF-8)
IFS=. read -r major minor patch <<<"$version"
want="Arkmeter|$version|$version|$major.$minor.$patch.0|Arkmeter – vikten av stålplåtar|icon=yes"
[ "$read_back" = "$want" ] || fail "version resource: '$read_back', expected '$want'"
echo "$read_back"
exit $failures
