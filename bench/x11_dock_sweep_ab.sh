#!/bin/sh
# Compares the pointer sweep of two builds in one run: another build (A, the first argument) and
# this build (B) take turns, each beside Plank, `rounds` times (the second argument, 3 unless
# given), over the cases the third argument picks ('Sweep/(8|40)/1' unless given), pinned to the
# cores in VAROMINT_BENCH_CORES (8-11 unless given). Each line is one build's run of one case:
# its CPU per sweep, Plank's in the same minute, and the CPU per frame. With
# VAROMINT_TEST_PICTURES=<folder> each run keeps its pictures in <folder>/<A|B><round>.
#   bench/x11_dock_sweep_ab.sh /path/to/other/VaroMintPro [rounds] [filter]
set -eu
other=$1
rounds=${2:-3}
filter=${3:-'Sweep/(8|40)/1'}
cores=${VAROMINT_BENCH_CORES:-8-11}
pictures=${VAROMINT_TEST_PICTURES:-}
bench=$(dirname "$0")/../build/bench/x11_dock_sweep_bench
[ -x "$bench" ] || bench=build/bench/x11_dock_sweep_bench
status=0
# One build's run: its letter, then the program to measure (empty: this build's).
run() {
  if [ -n "$pictures" ]; then
    mkdir -p "$pictures/$1$round"
    export VAROMINT_TEST_PICTURES="$pictures/$1$round"
  fi
  out=$(VAROMINT_BENCH_PROGRAM="$2" VAROMINT_BENCH_RUNS=1 taskset -c "$cores" "$bench" --benchmark_filter="$filter") ||
    status=1
  echo "$out" | grep BM_ | while read -r name _; do
    line=$(echo "$out" | grep -F "$name ")
    case=$(echo "${name#BM_X11Dock}" | sed 's|/iterations:.*||')
    printf '%s round %s %-10s' "$1" "$round" "$case"
    for counter in sweep_cpu_s plank_sweep_cpu_s cpu_ms_per_frame frames_per_s; do
      printf ' %s=%s' "$counter" "$(echo "$line" | grep -oE "(^| )$counter=[0-9.k]+" | cut -d= -f2)"
    done
    echo
  done
}
for round in $(seq "$rounds"); do
  run A "$other"
  run B ""
done
exit $status
