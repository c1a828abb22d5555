#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# It shares the build folder with the test command and builds only the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --parallel "$(nproc)" --target VaroMintPro
exec "$build/apps/VaroMintPro/VaroMintPro" "$@"
