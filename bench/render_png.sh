#!/usr/bin/env bash
# `tamiron --render … --png` of generated textbook-like pages of 1 MB and 5 MB (and any
# other sizes given), full height at 800 px: wall time (hyperfine), peak resident memory
# (/usr/bin/time -v), the picture's height and the PNG's size.
#
#   bench/render_png.sh [FOLDER_WITH_TAMIRON] [RUNS] [SIZES_KB...]
#
# FOLDER_WITH_TAMIRON holds tamiron (default build/bin; use a Release build). Needs
# hyperfine, python3 and GNU time (apt-get install hyperfine time).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
runs=${2:-5}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1024 5120)
tamiron=$bin/tamiron
width=800

for tool in hyperfine python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "render_png: $tool is missing" >&2; exit 2; }
done
[ -x "$tamiron" ] || { echo "render_png: no $tamiron (build the target tamiron)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
book=$work/book
python3 "$root/bench/lesson_pages.py" "$book" "${sizes[@]}"

png_height() {
  python3 -c 'import struct,sys; print(struct.unpack(">I", open(sys.argv[1],"rb").read()[20:24])[0])' "$1"
}

echo "Width $width px; $runs runs each (hyperfine, 1 warm-up); $(nproc) cores"
echo
echo "| page | picture height | PNG MiB | wall s (mean ± sd) | peak RSS MiB | exit |"
echo "|---|---|---|---|---|---|"
for kb in "${sizes[@]}"; do
  command=("$tamiron" --render "page$kb.htm" --dir "$book" --width $width --png "$work/out.png")
  status=0
  /usr/bin/time -v -o "$work/time" "${command[@]}" >/dev/null 2>"$work/err" || status=$?
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f", $2 / 1024}' "$work/time")
  if [ "$status" -ne 0 ]; then
    echo "| page$kb.htm ($kb KB) | - | - | - | $rss | $status: $(grep -m1 -v '^QStandardPaths' "$work/err" || true) |"
    continue
  fi
  height=$(png_height "$work/out.png")
  mib=$(python3 -c "import os,sys; print(f'{os.path.getsize(sys.argv[1]) / 2**20:.1f}')" "$work/out.png")
  hyperfine --style none --warmup 1 --runs "$runs" --export-json "$work/t.json" "${command[*]}" >/dev/null 2>&1
  wall=$(python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.2f ± %.2f" % (r["mean"], r["stddev"]))' "$work/t.json")
  echo "| page$kb.htm ($kb KB) | $height | $mib | $wall | $rss | 0 |"
done
