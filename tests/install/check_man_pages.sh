#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the manual pages, compressed as they are installed, as man does, and fails on any
# groff warning; each page must also describe every option the program's --help lists.
#   check_man_pages.sh PROGRAM PAGE.gz...
set -euo pipefail
program="$1"
shift

options="$("$program" --help | grep -oE -- '--[a-z]+' | sort -u)"
status=0
for page in "$@"; do
  source="$(gzip -dc "$page")"
  warnings="$(groff -k -man -ww -z -Tutf8 <<<"$source" 2>&1)"
  if [[ -n "$warnings" ]]; then
    printf '%s\n' "$warnings"
    echo "FAIL: groff warns about $page" >&2
    status=1
  fi
  for option in $options; do
    if ! grep -qF -- "${option//-/\\-}" <<<"$source"; then
      echo "FAIL: $page does not describe $option" >&2
      status=1
    fi
  done
done
exit "$status"
