#!/usr/bin/env bash
# How closely `tamiron --render` draws pages as headless Chromium draws them: every page of
# the rendering corpus (tests/data/html/corpus, read from disk) and of the demo textbook
# (through the pack the build made), each at 800 pixels, with the share of agreeing pixels
# and both rendered heights. A benchmark of fidelity, not a test.
#
#   bench/render_corpus_vs_chromium.sh [FOLDER_WITH_TAMIRON] [SHEETS_FOLDER]
#
# FOLDER_WITH_TAMIRON holds tamiron and interface.dat (default build/bin). With
# SHEETS_FOLDER, each page's two pictures are kept there side by side (tamiron on the
# left, the disagreeing pixels in red in the middle, Chromium on the right).
# Needs chromium (installed with apt-get when run as root), python3 and a C++ compiler
# with Qt's development files. Agreement as bench/chromium_compare.sh measures it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
sheets=${2:-}
tamiron=$bin/tamiron
corpus=$root/tests/data/html/corpus
width=800

[ -x "$tamiron" ] && [ -f "$bin/interface.dat" ] ||
  { echo "render_corpus_vs_chromium: no $tamiron with interface.dat beside it (build the target tamiron)" >&2; exit 2; }
[ -z "$sheets" ] || mkdir -p "$sheets"

script_name=render_corpus_vs_chromium
# shellcheck source=bench/chromium_compare.sh
. "$root/bench/chromium_compare.sh"
chromium_compare_setup

book=$work/book
stage_demo_book "$book"

rows=()
# One page: its label, tamiron's name for it and textbook folder, and its file for Chromium.
compare_page() {
  local label=$1 resource=$2 dir=$3 file=$4 stem sheet=()
  stem=$work/$(echo "$label" | tr '/' '-')
  render_both "$resource" "$dir" "$file" "$stem" || return 0
  [ -z "$sheets" ] || sheet=("$sheets/$(basename "$stem").png")
  local agreed
  agreed=$(agreement "$stem-tamiron.png" "$stem-chromium.png" "${sheet[@]}")
  rows+=("| $label | $t_height | $c_height | ${agreed% *} | ${agreed#* } |")
}

for file in "$corpus"/*.htm; do
  compare_page "corpus/$(basename "$file")" "$(basename "$file")" "$corpus" "$file"
done
for file in "$book"/content/*.htm; do
  page=$(basename "$file")
  compare_page "demo/$page" "content\\$page" "$bin" "$file"
done

echo "Width $width px; $(chromium --version 2>/dev/null)"
echo
echo "| page | tamiron height | chromium height | pixels agree % | blocks agree % |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
