#!/bin/sh
# Compares the accessibility calls of a dock sweep, alternating in one run: this build (B), another
# build (A, the first argument) and Plank, each `rounds` times (the second argument, 2 unless given),
# pinned to the cores in VAROMINT_BENCH_CORES (8-11 unless given).
#   bench/x11_dock_sweep_atspi_calls_ab.sh /path/to/other/VaroMintPro [rounds]
set -eu
other=$1
rounds=${2:-2}
cores=${VAROMINT_BENCH_CORES:-8-11}
bench=$(dirname "$0")/../build/bench/x11_dock_sweep_atspi_calls_bench
[ -x "$bench" ] || bench=build/bench/x11_dock_sweep_atspi_calls_bench
status=0
# One case: its name, then the bench's arguments; a case that cannot measure fails the run.
run() {
  echo "== round $round: $1"
  shift
  out=$("$@") || status=1
  echo "$out" | grep BM_ || status=1
}
for round in $(seq "$rounds"); do
  run "A ($other)" env VAROMINT_BENCH_PROGRAM="$other" taskset -c "$cores" "$bench" --benchmark_filter='/8/0'
  run "B (this build)" taskset -c "$cores" "$bench" --benchmark_filter='/8/0'
  run "Plank" taskset -c "$cores" "$bench" --benchmark_filter='/8/1'
done
exit $status
