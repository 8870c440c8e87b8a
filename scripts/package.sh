#!/bin/bash
# Builds the shipped 32-bit program and packs the download,
# build/ship-i686/dist/arkmeter-<version>.zip (the version is the one in
# CMakeLists.txt's project line). Prints the zip's path.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
cd "$KT_ROOT"

bash scripts/install-deps.sh
kt_configure_build i686 build/ship-i686 -DKT_TESTS=OFF -DKT_BENCH=OFF -DKT_EXAMPLES=OFF
cmake --build build/ship-i686 -j2 --target dist | grep '\.zip$'
