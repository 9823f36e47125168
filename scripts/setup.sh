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
  python3-ezdxf clang-format time
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  # apt-get runs as root, or through sudo; sudo clears the environment, so the
  # non-interactive front end is passed through env.
  if [ "$(id -u)" -eq 0 ]; then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
    echo "setup.sh: installing needs root; sudo will ask for your password." >&2
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  else
    {
      echo "setup.sh: these packages are missing: ${missing[*]}"
      echo "setup.sh: installing them needs root, and this user is not root and cannot use sudo here."
      echo "setup.sh: run this script as root (for example: su -c 'bash scripts/setup.sh'),"
      echo "setup.sh: or have an administrator run: apt-get install -y ${missing[*]}"
    } >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
