#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the window's start-up against two floors, under Xvfb:
#   bash scripts/startup_bench.sh [RUNS]     (default 31; also: bash scripts/bench.sh startup)
# The floors are a bare Qt window with one QLabel, and the window's design without its
# logic. The three programs run interleaved, in a rotating order, after a few warm-up rounds
# that are not counted. Raw figures go to build/bench/startup.tsv.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"
runs="${1:-31}"
warmup=3

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target myslevorot myslevorot_floor_bare myslevorot_floor_design \
  myslevorot_first_frame

runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR="$runtime" STARTUP_RUNS="$runs" STARTUP_WARMUP="$warmup" STARTUP_BUILD="$build"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -euo pipefail
  programs=(bare design program)
  declare -A path=(
    [bare]="$STARTUP_BUILD/bench/myslevorot_floor_bare"
    [design]="$STARTUP_BUILD/bench/myslevorot_floor_design"
    [program]="$STARTUP_BUILD/app/myslevorot")
  printf "program\trun\tmap_ms\tpaint_ms\tdamage_events\thwm_kib\n"
  for ((run = -STARTUP_WARMUP; run < STARTUP_RUNS; ++run)); do
    for ((k = 0; k < 3; ++k)); do
      name="${programs[$(((run + STARTUP_WARMUP + k) % 3))]}"
      line="$("$STARTUP_BUILD/bench/myslevorot_first_frame" "${path[$name]}")"
      if ((run >= 0)); then
        printf "%s\t%d\t%s\n" "$name" "$run" "$line"
      fi
    done
  done' >"$build/startup.tsv"

# Medians per program, then the program against the floors.
awk -F '\t' '
  function median(name, column,   n, i, j, v, values) {
    n = rows[name]
    for (i = 1; i <= n; ++i) {
      v = data[name, i, column] + 0
      for (j = i - 1; j >= 1 && values[j] > v; --j) {
        values[j + 1] = values[j]
      }
      values[j + 1] = v
    }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  NR > 1 {
    ++rows[$1]
    for (c = 3; c <= 6; ++c) {
      data[$1, rows[$1], c] = $c
    }
  }
  END {
    split("bare design program", names, " ")
    printf "%-8s %5s %9s %11s %9s\n", "", "runs", "map (ms)", "paint (ms)", "VmHWM (KiB)"
    for (i = 1; i <= 3; ++i) {
      n = names[i]
      map[n] = median(n, 3); paint[n] = median(n, 4); hwm[n] = median(n, 6)
      printf "%-8s %5d %9.2f %11.2f %9d\n", n, rows[n], map[n], paint[n], hwm[n]
    }
    printf "\nmedians of the program against the bare QLabel window:\n"
    printf "  window mapped             %.3f x\n", map["program"] / map["bare"]
    printf "  last paint of first frame %.3f x   (target <= 1.05)\n", paint["program"] / paint["bare"]
    printf "peak RSS (VmHWM):\n"
    printf "  program - design floor    %+d KiB  (target <= +256)\n", hwm["program"] - hwm["design"]
    printf "  design floor - bare       %+d KiB\n", hwm["design"] - hwm["bare"]
    printf "  program - bare            %+d KiB\n", hwm["program"] - hwm["bare"]
  }' "$build/startup.tsv"
echo "raw figures: $build/startup.tsv"
