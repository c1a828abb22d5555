#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks included) and runs every test.
# Whatever configured the build folder before, this always builds and runs the current tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON   # warnings fail the CI build only, never a user's newer compiler
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVAROMINT_BUILD_TESTS=ON -DVAROMINT_BUILD_BENCHMARKS=ON -DVAROMINT_WERROR="$werror" "$@"
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ctest --output-on-failure --no-tests=error \
  --parallel "$(nproc)" --timeout 300
