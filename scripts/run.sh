#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAROMINT_BUILD_TESTS=OFF -DVAROMINT_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$(nproc)" --target VaroMintPro
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  export QT_QPA_PLATFORM=offscreen   # no desktop session: run headless on the simulated desktop
fi
exec "$build/apps/VaroMintPro/VaroMintPro" "$@"
