#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the window to PNG files under Xvfb, for a person to look at:
#   bash tools/screenshots.sh [OUTPUT_DIR [SLOT...]]   (default: screenshots/)
# With slots, it renders the window showing each of them instead of the usual states.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
out="$(realpath -m "${1:-$root/screenshots}")"

bash "$root/scripts/deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DMYSLEVOROT_BUILD_BENCH=OFF
cmake --build "$build" --target myslevorot_screenshots
mkdir -p "$out"
# A window manager, where one is installed (openbox is enough), adds the title bars, so
# the captions of the window and of its dialogs show in the pictures too.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  if command -v openbox >/dev/null; then openbox & sleep 1; fi
  exec "$0" "$@"' "$build/tools/myslevorot_screenshots" "$out" "${@:2}"
