#!/bin/sh
# Two builds of the program compared on the settings window's page switches, in one run:
# settings_window_bench is run for A, then B, `rounds` times over, so both share the same minutes
# of a machine's load. Each run's medians are printed under its build's letter.
#   bench/settings_window_ab.sh BENCH A B [filter] [rounds]
#   BENCH: the built settings_window_bench; A, B: the VaroMintPro programs;
#   filter: the cases (default every page switch); rounds: default 3.
set -eu
bench=$1 a=$2 b=$3
filter=${4:-X11SettingsPageSwitch}
rounds=${5:-3}
status=0
round=1
while [ "$round" -le "$rounds" ]; do
    for build in A B; do
        if [ "$build" = A ]; then program=$a; else program=$b; fi
        echo "== round $round, $build: $program"
        VAROMINT_BENCH_PROGRAM=$program "$bench" --benchmark_filter="$filter" 2>/dev/null |
            grep -E '_median|ERROR' | sed -e 's#/iterations:1/repeats:5/manual_time_median##' || status=1
    done
    round=$((round + 1))
done
exit $status
