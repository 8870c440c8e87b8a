#!/bin/bash
# Builds one example and runs it under Wine on the user's display:
#   bash scripts/example.sh fields|editor|table|gallery [ARGUMENT]
# A file named as the argument is passed on as its Windows path.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
name="${1:?usage: example.sh fields|editor|table|gallery [argument]}"
argument="${2:-}"
[ -e "$argument" ] && argument="Z:$(realpath "$argument" | tr / '\\')"
cd "$KT_ROOT"

if [ -z "${DISPLAY:-}" ]; then
    echo "No display. Every example is started on a virtual one by the tests:" \
         "bash scripts/test.sh -R example_" >&2
    exit 1
fi
bash scripts/install-deps.sh
arch="$(kt_detect_arch)"
build="build/run-$arch"
kt_build "$arch" "$build" -DKT_TESTS=OFF -DKT_BENCH=OFF -- "example_$name" >/dev/null
kt_wine_env "$arch"
kt_make_prefix
set +e
"$WINE" "$build/examples/example_$name.exe" ${argument:+"$argument"}
status=$?
"$WINESERVER" -w
exit $status
