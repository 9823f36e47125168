#!/bin/bash
# Weighs the DXF converter's fast path (--readers=all, as the driver runs it)
# against the recovering reader alone (--readers=recovering), whole process,
# on the drawings of insert_heavy_drawings.py and cad_saved_floor.py beside
# this script, written into a temporary folder: for each, the median of RUNS
# runs of each (in turn, after one run of each not counted) of the wall time
# and the peak memory (GNU time's accounting of the finished process), and
# the ratios fast / recovering. The fast path should cost no more than the
# recovering reader alone on any of them.
#
# Usage: compare_readers.sh [-n RUNS] CONVERTER [DRAWING ...]
#   CONVERTER  the converter's script, run as /usr/bin/python3 -I CONVERTER
#   DRAWING    attributed, tilted, mirrored, residential, cad-floor (all by default)
# RUNS: 3 by default. The 50,000-insert drawings take tens of seconds a run.
set -euo pipefail

runs=3
if [ "${1:-}" = "-n" ]; then
    runs=$2
    shift 2
fi
if [ $# -lt 1 ] || ! [ "$runs" -ge 1 ] 2>/dev/null; then
    sed -n '11,14s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
converter=$1
shift
drawings=("$@")
[ ${#drawings[@]} -gt 0 ] || drawings=(attributed tilted mirrored residential cad-floor)
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
timer=/usr/bin/time
[ -x "$timer" ] || { echo "GNU time is missing: $timer (Debian package time)" >&2; exit 2; }
[ -f "$converter" ] || { echo "no converter at $converter" >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/compare-readers.XXXXXX")
trap 'rm -rf "$folder"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of the converter with the readers $1 on the drawing $2: "wall-seconds peak-KiB reader" appended to $3.
convert() {
    local readers=$1 drawing=$2 out=$3 reader
    if ! "$timer" -f '%e %M' -o "$folder/time" "$python" -I "$converter" --readers="$readers" "$drawing" \
        >/dev/null 2>"$folder/messages"; then
        echo "the converter failed on $drawing with --readers=$readers: $(tail -n 1 "$folder/messages")" >&2
        exit 1
    fi
    reader=$(tail -n 1 "$folder/messages" | sed -n 's/^{"reader": "\([a-z]*\)".*/\1/p')
    echo "$(tail -n 1 "$folder/time") ${reader:-?}" >>"$out"
}

printf '%-12s %7s %9s %-10s %9s %9s %9s %9s %7s %7s\n' drawing MB entities "fast path" "fast s" "fast MiB" \
    "recov s" "recov MiB" "time x" "peak x"
for name in "${drawings[@]}"; do
    file="$folder/$name.dxf"
    case "$name" in
        attributed | tilted | mirrored | residential)
            entities=$("$python" -I "$here/insert_heavy_drawings.py" "$name" "$file") ;;
        cad-floor) entities=$("$python" -I "$here/cad_saved_floor.py" 50000 "$file") ;;
        *) echo "no drawing named $name" >&2; exit 2 ;;
    esac
    rm -f "$folder/all" "$folder/recovering"
    convert all "$file" /dev/null  # runs not counted: the file in the page cache, the modules read once
    convert recovering "$file" /dev/null
    for _ in $(seq "$runs"); do
        convert all "$file" "$folder/all"
        convert recovering "$file" "$folder/recovering"
    done
    fast_s=$(cut -d' ' -f1 "$folder/all" | median)
    fast_kib=$(cut -d' ' -f2 "$folder/all" | median)
    recovering_s=$(cut -d' ' -f1 "$folder/recovering" | median)
    recovering_kib=$(cut -d' ' -f2 "$folder/recovering" | median)
    reader=$(cut -d' ' -f3 "$folder/all" | sort | uniq | paste -sd/)
    awk -v name="$name" -v bytes="$(stat -c %s "$file")" -v entities="$entities" -v reader="$reader" \
        -v fs="$fast_s" -v fk="$fast_kib" -v rs="$recovering_s" -v rk="$recovering_kib" 'BEGIN {
        printf "%-12s %7.2f %9d %-10s %9.2f %9.1f %9.2f %9.1f %7.2f %7.2f\n", name, bytes / 1e6, entities, reader,
            fs, fk / 1024, rs, rk / 1024, (rs > 0 ? fs / rs : 0), (rk > 0 ? fk / rk : 0) }'
    rm -f "$file"
done
echo "medians of $runs runs of each, whole process; time x and peak x: fast path / recovering reader alone"
