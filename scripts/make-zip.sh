#!/bin/bash
# Packs the downloadable program: arkmeter-VERSION.zip holding one folder
# with the program, the user's guide and the licence. The zip is written
# beside its final name and moved there whole.
#   make-zip.sh OUTPUT_DIR VERSION PROGRAM.exe README.txt LICENSE.txt
set -euo pipefail
out="$1" version="$2"
shift 2
name="arkmeter-$version"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
mkdir "$stage/$name"
cp "$@" "$stage/$name/"
# -X: no Unix owners or extra attributes, only what Windows reads.
(cd "$stage" && zip -q -X -r "$name.zip" "$name")
mkdir -p "$out"
mv "$stage/$name.zip" "$out/$name.zip.part"
mv "$out/$name.zip.part" "$out/$name.zip"
echo "$out/$name.zip"
