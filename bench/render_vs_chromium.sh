#!/usr/bin/env bash
# tamiron beside headless Chromium, whole process against whole process, the two run in
# turn run by run and each figure the median of its runs:
# - the demo textbook's pages (through the pack the build made; Chromium reads them from
#   disk) and generated lessons of 52 KB, 1 MB and 5 MB rendered full height at 800 px
#   (`tamiron --render`, Chromium's screenshot of the page's whole height): page height,
#   time from start to PNG, peak memory and how far the two pictures agree;
# - the generated lessons opened and shown on a screen of 800 × 600: html_first_screen
#   (the page loaded into a shown viewer, ending at the first complete paint) against
#   Chromium's screenshot of the same window.
#
#   bench/render_vs_chromium.sh [FOLDER_WITH_TAMIRON] [RUNS]
#
# FOLDER_WITH_TAMIRON holds tamiron, interface.dat and html_first_screen (default
# build/bin; use a Release build configured with -DTAMIRON_BENCHMARKS=ON). Needs chromium
# (installed with apt-get when run as root), python3 and a C++ compiler with Qt's
# development files. Peak memory is the largest sum over all the processes of one run
# (Chromium starts several; tamiron is one), by RSS and by PSS, sampled every 5 ms in runs
# of their own (bench/interleaved_runs.py). Agreement as bench/chromium_compare.sh measures
# it. Chromium cannot make a window as tall as the longer lessons: their full-height rows
# have tamiron's figures alone.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
runs=${2:-10}
memory_runs=3
tamiron=$bin/tamiron
first_screen=$bin/html_first_screen
width=800
screen_height=600
lesson_sizes=(52 1024 5120)
# The tallest window Chromium's screenshot is asked for.
chromium_tallest=16384

[ -x "$tamiron" ] && [ -f "$bin/interface.dat" ] && [ -x "$first_screen" ] ||
  { echo "render_vs_chromium: no $tamiron, interface.dat and html_first_screen (build tamiron and the benchmarks)" >&2; exit 2; }

script_name=render_vs_chromium
# shellcheck source=bench/chromium_compare.sh
. "$root/bench/chromium_compare.sh"
chromium_compare_setup

book=$work/book
stage_demo_book "$book"
lessons=$work/lessons
python3 "$root/bench/lesson_pages.py" "$lessons" "${lesson_sizes[@]}"

# The JSON lines of interleaved_runs.py for tamiron's and Chromium's command (Chromium's
# may be empty: tamiron's alone then).
measure() {
  local commands=("tamiron=$1")
  [ -z "$2" ] || commands+=("chromium=$2")
  python3 "$root/bench/interleaved_runs.py" "$runs" "$memory_runs" 1 "${commands[@]}"
}

# FIELD of the line of LABEL in the JSON lines on standard input, rounded ("-" for none).
field() {
  python3 -c '
import json, sys
label, name = sys.argv[1], sys.argv[2]
for line in sys.stdin:
    r = json.loads(line)
    if r["label"] == label and r[name] is not None:
        print("%.0f" % r[name]); break
else:
    print("-")' "$1" "$2"
}

ratio() {
  python3 -c "import sys; a, b = sys.argv[1:]; print('-' if '-' in (a, b) else f'{float(a) / float(b):.2f}')" "$1" "$2"
}

# A row of figures for the measurements in $work/m.json: time, RSS and PSS with ratios.
figures() {
  local t c
  local out=""
  for name in ms rss_mib pss_mib; do
    t=$(field tamiron "$name" <"$work/m.json")
    c=$(field chromium "$name" <"$work/m.json")
    out+=" $t | $c | $(ratio "$t" "$c") |"
  done
  echo "$out"
}

full_height_rows=()
# One page rendered full height both ways: its label, tamiron's name for it and textbook
# folder, and its file for Chromium.
full_height() {
  local label=$1 resource=$2 dir=$3 file=$4 stem=$work/full agreed="- -" chromium_command=""
  render_both_or_tamiron "$resource" "$dir" "$file" "$stem" || return 0
  if [ -n "$shot_command" ]; then
    agreed=$(agreement "$stem-tamiron.png" "$stem-chromium.png")
    chromium_command="$shot_command --user-data-dir=\$(mktemp -d -p '$work')"
  fi
  measure "'$tamiron' --render '$resource' --dir '$dir' --width $width --png '$stem-tamiron.png'" \
    "$chromium_command" >"$work/m.json"
  full_height_rows+=("| $label | $t_height | ${c_height:--} |$(figures) ${agreed% *} | ${agreed#* } |")
}

# As render_both, but Chromium only where its window can be as tall as the page; sets
# shot_command (empty without Chromium).
render_both_or_tamiron() {
  local resource=$1 dir=$2 file=$3 stem=$4
  shot_command="" c_height=""
  if ! "$tamiron" --render "$resource" --dir "$dir" --width "$width" --png "$stem-tamiron.png" 2>"$work/err"; then
    echo "$script_name: tamiron could not render $resource: $(cat "$work/err")" >&2
    return 1
  fi
  t_height=$(png_height "$stem-tamiron.png")
  ((t_height <= chromium_tallest)) || return 0
  render_both "$resource" "$dir" "$file" "$stem"
  shot_command="${shot[*]}"
}

first_screen_rows=()
first_screen() {
  local label=$1 file=$2 stem=$work/screen
  chromium_shot_command "$file" "$screen_height" "$stem-chromium.png"
  measure "'$first_screen' '$(basename "$file")' --dir '$(dirname "$file")' --width $width --height $screen_height" \
    "${shot[*]} --user-data-dir=\$(mktemp -d -p '$work')" >"$work/m.json"
  "$first_screen" "$(basename "$file")" --dir "$(dirname "$file")" --width $width --height $screen_height \
    --png "$stem-tamiron.png" 2>/dev/null
  local agreed
  agreed=$(agreement "$stem-tamiron.png" "$stem-chromium.png")
  first_screen_rows+=("| $label |$(figures) ${agreed% *} | ${agreed#* } |")
}

for page in lesson1 lesson2 lesson3 lesson4 instruction Journal; do
  [ -f "$book/content/$page.htm" ] || continue
  full_height "$page.htm ($(($(stat -c %s "$book/content/$page.htm") / 1024)) KB)" "content\\$page.htm" "$bin" \
    "$book/content/$page.htm"
done
for kb in "${lesson_sizes[@]}"; do
  full_height "lesson of $kb KB" "page$kb.htm" "$lessons" "$lessons/page$kb.htm"
  first_screen "lesson of $kb KB" "$lessons/page$kb.htm"
done

echo "Width $width px; $runs timed runs and $memory_runs memory runs each, interleaved, medians; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg); $(chromium --version 2>/dev/null)"
echo
echo "Full height, start to PNG:"
echo
echo "| page | tamiron height | chromium height | tamiron ms | chromium ms | time ratio | tamiron RSS MiB | chromium RSS MiB | RSS ratio | tamiron PSS MiB | chromium PSS MiB | PSS ratio | pixels agree % | blocks agree % |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${full_height_rows[@]}"
echo
echo "Open and show the first screen ($width × $screen_height):"
echo
echo "| page | tamiron ms | chromium ms | time ratio | tamiron RSS MiB | chromium RSS MiB | RSS ratio | tamiron PSS MiB | chromium PSS MiB | PSS ratio | pixels agree % | blocks agree % |"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${first_screen_rows[@]}"
