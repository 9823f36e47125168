#!/usr/bin/env bash
# Sets up the machine, builds, and runs the add-on in the stand-in host on the
# bundled example. Writes the resulting model, the log and the plan picture
# to out/example/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zarvo-driver
mkdir -p out/example
echo "example: not yet wired"
