#!/usr/bin/env bash
# Installs, from Debian 12's archive, whatever of the build and test tools is missing.
# Installed packages are left alone, so a second run changes nothing. Packages named on
# the command line are wanted as well (a tool that needs more than the build asks for them).
set -euo pipefail

packages=(
  g++ cmake ninja-build
  qt6-base-dev qt6-base-private-dev qt6-translations-l10n
  fonts-dejavu-core
  libbenchmark-dev
  xvfb xauth
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  sudo=(sudo)
fi
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${missing[@]}"
