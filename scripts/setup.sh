#!/usr/bin/env bash
# Installs with apt-get whatever the build, the tests and the example need and
# the machine does not have yet. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libjsoncpp-dev libboost-dev
  qtbase5-dev qtbase5-dev-tools
  xvfb xauth x11-apps fonts-wqy-zenhei imagemagick xdotool python3
  python3-ezdxf
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
