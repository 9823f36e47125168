#!/usr/bin/env bash
# Sets up the machine, builds, and runs the add-on in the stand-in host on a
# bundled example: its model file (or drawing) and session script go through zarvo-driver,
# which writes the resulting model, the log, the plan picture (and the
# picture of each view the script asks for) and the UI file.
#
#   bash scripts/example.sh                          # examples/ceiling -> out/example/
#   bash scripts/example.sh examples/NAME out/NAME   # another example
set -euo pipefail
cd "$(dirname "$0")/.."
example="${1:-examples/ceiling}"
out="${2:-out/example}"
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target zarvo-driver
mkdir -p "$out"
# An example with a drawing (plan.dxf) starts from it, as the host imports it;
# the others from their model file.
if [ -e "$example/plan.dxf" ]; then
  input=(--dxf "$example/plan.dxf")
else
  input=(--model "$example/model.json")
fi
build/release/host/zarvo-driver \
  "${input[@]}" \
  --script "$example/session.json" \
  --out-model "$out/model.json" \
  --log "$out/log.json" \
  --svg "$out/plan.svg" \
  --ui "$out/ui.json"
echo "example $example ran; wrote:"
echo "  model:        $out/model.json"
echo "  log:          $out/log.json"
echo "  plan picture: $out/plan.svg"
for view in "$out"/plan.*.svg; do
  if [ -e "$view" ]; then echo "  view picture: $view"; fi
done
echo "  UI file:      $out/ui.json"
