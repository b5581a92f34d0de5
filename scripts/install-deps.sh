#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Lumbrel Learning need:
# every command that scripts/, the tests (tests/e2e, tests/fuzz/fuzz.sh) and tools/bench call.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  qt6-qpa-plugins libgl-dev libvulkan-dev libfontconfig-dev
  fonts-liberation2 fonts-comic-neue fonts-league-spartan fontconfig
  poppler-utils xvfb xauth xdotool x11-utils openbox imagemagick librsvg2-bin libxcb1-dev
  python3 wamerican
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
