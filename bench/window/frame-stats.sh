#!/bin/sh
# Drawing cost of the busy farm in the window under Xvfb, for comparing two
# builds back to back:
#   bench/window/frame-stats.sh OUTDIR LABEL=BRINDLECOVE [LABEL=BRINDLECOVE ...]
# Each build plays the same farm (bench/window/busy-farm.script, set up
# headless first) for PLAY seconds, REPS times, alternating builds; the rows
# of the last MEASURE seconds give that run's medians. llvmpipe's thread
# count is fixed (LP_NUM_THREADS, default 4) so runs compare. PRESET=1|2|3
# plays the farm at that graphics preset (low, medium, high; the saved
# default is medium).
set -eu
out=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
: "${PLAY:=150}" "${MEASURE:=40}" "${REPS:=3}" "${LP_NUM_THREADS:=4}" "${PRESET:=}"
export LP_NUM_THREADS
mkdir -p "$out"
first=$(echo "$1" | cut -d= -f2-)
# Each run sets its farm up anew with the clock at now, so the window opens
# on the farm, not on the earnings of an absence.
setup() {
  sed "s/^clock .*/clock $(date -u +%Y-%m-%dT%H:%M:%SZ)/" "$here/busy-farm.script" >"$1.script"
  if [ -n "$PRESET" ]; then
    sed -i "s/^restart\$/save.set grafikayar int $PRESET\nrestart/" "$1.script"
  fi
  rm -rf "$1.data"
  mkdir -p "$1.data"
  "$first" --headless --data-dir "$1.data" --seed 99 --script "$1.script" >"$1.setup" 2>&1
}
median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
for rep in $(seq 1 "$REPS"); do
  for pair in "$@"; do
    label=${pair%%=*}
    exe=${pair#*=}
    run="$out/$label-$rep"
    setup "$run"
    xvfb-run -a -s "-screen 0 1080x1920x24" "$exe" --data-dir "$run.data" --seed 99 --quit-after "$PLAY" \
      --frame-stats "$run.tsv" --screenshot "$run.png" >"$run.out" 2>&1 || { echo "$label run $rep failed: see $run.out"; continue; }
    last=$(tail -n "$MEASURE" "$run.tsv")
    fps=$(echo "$last" | cut -f2 | median)
    calls=$(echo "$last" | cut -f3 | median)
    verts=$(echo "$last" | cut -f4 | median)
    visitors=$(tail -n 1 "$run.out" | grep -o '"AktifinsanSayisi":[0-9]*' | cut -d: -f2 || true)
    printf '%s\trep %s\tfps %s\tdraw calls %s\tvertices %s\tvisitors %s\n' "$label" "$rep" "$fps" "$calls" "$verts" \
      "${visitors:-?}" | tee -a "$out/summary.tsv"
  done
done
