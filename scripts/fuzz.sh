#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target with clang (in build/fuzz) and fuzzes the number prompt's
# input through StartFrom for SECONDS (default 30), starting from the corpus kept in
# tests/fuzz/corpus/. What it learns goes to build/fuzz/corpus/, so a later run carries on
# from there; an input that breaks the prompt's rule is saved as build/fuzz/crash-*.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed (bash scripts/deps.sh installs it)" >&2
  exit 1
fi
fuzz="$root/build/fuzz"
cmake -S "$root" -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMYSLEVOROT_WERROR=ON -DMYSLEVOROT_FUZZ=ON -DBUILD_TESTING=OFF -DMYSLEVOROT_BUILD_BENCH=OFF
cmake --build "$fuzz" --target fuzz_start_from
mkdir -p "$fuzz/corpus"
cd "$fuzz"
"$fuzz/tests/fuzz/fuzz_start_from" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/tests/fuzz/prompt.dict" -artifact_prefix="$fuzz/" "$fuzz/corpus" \
  "$root/tests/fuzz/corpus"
