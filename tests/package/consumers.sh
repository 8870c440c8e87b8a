#!/bin/bash
# Installs the toolkit from this build tree into a prefix of its own, builds
# the C and the C++ consumer against that prefix alone (find_package, kt::kt)
# with the build's toolchain file (none natively), and runs each, under Wine
# when a runner line is given.
#   consumers.sh CMAKE BUILD_DIR TOOLCHAIN_FILE [RUNNER ...]
set -u -o pipefail
cmake="$1" build="$2" toolchain="$3"
run=("${@:4}")
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$build/package-test"
prefix="$work/prefix"
rm -rf "$work"

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed"; exit 1; }
for f in include/toolkit.h lib/libkt.a lib/cmake/kt/ktConfig.cmake \
         lib/cmake/kt/ktConfigVersion.cmake lib/cmake/kt/ktTargets.cmake; do
    [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done

failures=0
check() {  # consumer, the line it must print
    local name="$1" expected="$2" out status
    if ! "$cmake" -S "$here/$name" -B "$work/$name" ${toolchain:+-DCMAKE_TOOLCHAIN_FILE="$toolchain"} \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" >"$work/$name.log" 2>&1 ||
       ! "$cmake" --build "$work/$name" >>"$work/$name.log" 2>&1; then
        cat "$work/$name.log"; echo "FAILED: $name does not build"; failures=$((failures + 1))
        return
    fi
    out=$("${run[@]}" "$work/$name/kt_$name.exe" | tr -d '\r')
    status=$?
    echo "$name: $out (exit $status)"
    if [ $status -ne 0 ] || [ "$out" != "$expected" ]; then
        echo "FAILED: $name, expected '$expected' and exit 0"; failures=$((failures + 1))
    fi
}
check consumer_c "field: 12.32"
check consumer_cpp "cell: 157.0, status: 1 row"
exit $failures
