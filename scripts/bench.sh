#!/usr/bin/env bash
# Builds an optimised tree and runs the benchmarks of the browsing commands.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/bench"

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target myslevorot_bench
"$build/bench/myslevorot_bench" "$@"
