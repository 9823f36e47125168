#!/bin/bash
# Weighs the DXF converter's fast path (--readers=all, as the driver runs it)
# against the recovering reader alone (--readers=recovering), whole process,
# on the drawings of insert_heavy_drawings.py, cad_saved_floor.py and
# line_drawings.py beside this script, written into a temporary folder (the
# one over the entity bound refused by both, as it must be): for each, the
# median of RUNS runs of each (in turn, after one run of each not counted) of the wall time
# and the peak memory (GNU time's accounting of the finished process), and
# the ratios fast / recovering. The fast path should cost no more than the
# recovering reader alone on any of them.
#
# Usage: compare_readers.sh [-n RUNS] CONVERTER [DRAWING ...]
#   CONVERTER  the converter's script, run as /usr/bin/python3 -I CONVERTER
#   DRAWING    attributed, tilted, mirrored, residential, cad-floor, version-12 (by default),
#              over-the-bound (250 MB, minutes a run and 2.5 GB of memory: named only)
# RUNS: 3 by default. The 50,000-insert drawings take tens of seconds a run.
set -euo pipefail

runs=3
if [ "${1:-}" = "-n" ]; then
    runs=$2
    shift 2
fi
if [ $# -lt 1 ] || ! [ "$runs" -ge 1 ] 2>/dev/null; then
    sed -n '12,16s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
converter=$1
shift
drawings=("$@")
[ ${#drawings[@]} -gt 0 ] || drawings=(attributed tilted mirrored residential cad-floor version-12)
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
timer=/usr/bin/time
[ -x "$timer" ] || { echo "GNU time is missing: $timer (Debian package time)" >&2; exit 2; }
[ -f "$converter" ] || { echo "no converter at $converter" >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/compare-readers.XXXXXX")
trap 'rm -rf "$folder"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One run of the converter with the readers $1 on the drawing $2: "wall-seconds peak-KiB reader" appended to $3
# (reader "refused" for a drawing refused with the message $4, when given).
convert() {
    local readers=$1 drawing=$2 out=$3 refusal=${4:-} reader status=0
    "$timer" -f '%e %M' -o "$folder/time" "$python" -I "$converter" --readers="$readers" "$drawing" \
        >/dev/null 2>"$folder/messages" || status=$?
    if [ "$status" -ne 0 ] && ! { [ -n "$refusal" ] && [ "$status" -eq 1 ] && grep -q "$refusal" "$folder/messages"; }; then
        echo "the converter failed on $drawing with --readers=$readers: $(tail -n 1 "$folder/messages")" >&2
        exit 1
    fi
    reader=$(tail -n 1 "$folder/messages" | sed -n 's/^{"reader": "\([a-z]*\)".*/\1/p')
    [ "$status" -eq 0 ] || reader=refused
    echo "$(tail -n 1 "$folder/time") ${reader:-?}" >>"$out"
}

printf '%-12s %7s %9s %-10s %9s %9s %9s %9s %7s %7s\n' drawing MB entities "fast path" "fast s" "fast MiB" \
    "recov s" "recov MiB" "time x" "peak x"
for name in "${drawings[@]}"; do
    file="$folder/$name.dxf"
    refusal=
    case "$name" in
        attributed | tilted | mirrored | residential)
            entities=$("$python" -I "$here/insert_heavy_drawings.py" "$name" "$file") ;;
        cad-floor) entities=$("$python" -I "$here/cad_saved_floor.py" 50000 "$file") ;;
        version-12) entities=$("$python" -I "$here/line_drawings.py" "$name" "$file") ;;
        over-the-bound)
            entities=$("$python" -I "$here/line_drawings.py" "$name" "$file")
            refusal="more than the 1000000 imported at most" ;;
        *) echo "no drawing named $name" >&2; exit 2 ;;
    esac
    rm -f "$folder/all" "$folder/recovering"
    convert all "$file" /dev/null "$refusal"  # runs not counted: the file in the page cache, the modules read once
    convert recovering "$file" /dev/null "$refusal"
    for _ in $(seq "$runs"); do
        convert all "$file" "$folder/all" "$refusal"
        convert recovering "$file" "$folder/recovering" "$refusal"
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
