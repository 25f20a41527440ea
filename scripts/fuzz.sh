#!/usr/bin/env bash
# Fuzzes the number prompt's input through StartFrom for SECONDS (default 30), starting from
# the seed corpus in tests/fuzz/corpus/. What it learns goes to build/fuzz/corpus/, so a
# later run carries on from there; a failing input is saved as build/fuzz/crash-*.
#   bash scripts/fuzz.sh [SECONDS]
# Needs the clang build tree that scripts/test.sh makes (build/fuzz).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
fuzzer="$root/build/fuzz/tests/fuzz/fuzz_start_from"
if [[ ! -x "$fuzzer" ]]; then
  echo "$fuzzer is missing: run bash scripts/test.sh first" >&2
  exit 1
fi
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -dict="$root/tests/fuzz/prompt.dict" \
  -artifact_prefix="$root/build/fuzz/" "$root/build/fuzz/corpus" "$root/tests/fuzz/corpus"
