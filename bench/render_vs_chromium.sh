#!/usr/bin/env bash
# The demo textbook's pages rendered by `tamiron --render` (through the pack the build
# made) and by headless Chromium (the same pages from disk), side by side: page height,
# whole-process time from start to PNG, peak memory, and how far the two pictures agree.
#
#   bench/render_vs_chromium.sh [FOLDER_WITH_TAMIRON] [RUNS]
#
# FOLDER_WITH_TAMIRON holds tamiron and interface.dat (default build/bin; use a Release
# build). Needs chromium (installed with apt-get when run as root), python3 and a C++
# compiler with Qt's development files; times with hyperfine when it is there, else by
# repeating each command. Peak memory is the largest sum of the resident sets of all
# the processes of one run (Chromium starts several; tamiron is one), sampled every 5 ms.
# Agreement as bench/chromium_compare.sh measures it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
runs=${2:-10}
tamiron=$bin/tamiron
width=800

[ -x "$tamiron" ] && [ -f "$bin/interface.dat" ] ||
  { echo "render_vs_chromium: no $tamiron with interface.dat beside it (build the target tamiron)" >&2; exit 2; }

script_name=render_vs_chromium
# shellcheck source=bench/chromium_compare.sh
. "$root/bench/chromium_compare.sh"
chromium_compare_setup

book=$work/book
stage_demo_book "$book"

# Mean and standard deviation of a command's wall time in ms.
wall_ms() {
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 2 --runs "$runs" --export-json "$work/t.json" "$1" >/dev/null 2>&1
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.0f ± %.0f" % (r["mean"]*1000, (r["stddev"] or 0)*1000))' "$work/t.json"
  else
    local times=()
    for ((i = 0; i < runs + 2; i++)); do
      local start end
      start=$(date +%s%N)
      bash -c "$1" >/dev/null 2>&1
      end=$(date +%s%N)
      ((i >= 2)) && times+=($(((end - start) / 1000)))
    done
    python3 -c 'import statistics,sys; t=[int(v)/1000 for v in sys.argv[1:]]; print("%.0f ± %.0f" % (statistics.mean(t), statistics.pstdev(t)))' "${times[@]}"
  fi
}

# Peak of the summed resident sets of a command's processes, in MiB, over three runs.
peak_mib() {
  python3 - "$@" <<'EOF'
import os, subprocess, sys, time
page = os.sysconf("SC_PAGE_SIZE")
def one_run(cmd):
    p = subprocess.Popen(cmd, start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    peak = 0
    while p.poll() is None:
        total = 0
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                stat = open(f"/proc/{pid}/stat").read()
            except OSError:
                continue
            fields = stat[stat.rfind(")") + 2 :].split()
            if int(fields[3]) == p.pid:  # the session the command started
                total += int(fields[21]) * page
        peak = max(peak, total)
        time.sleep(0.005)
    return peak
print(f"{max(one_run(sys.argv[1:]) for _ in range(3)) / 2**20:.0f}")
EOF
}

ratio() { python3 -c "import sys; print(f'{float(sys.argv[1])/float(sys.argv[2]):.2f}')" "$1" "$2"; }

rows=()
for page in lesson1 lesson2 lesson3 lesson4 instruction Journal; do
  [ -f "$book/content/$page.htm" ] || continue
  resource="content\\$page.htm"
  kb=$(($(stat -c %s "$book/content/$page.htm") / 1024))
  render_both "$resource" "$bin" "$book/content/$page.htm" "$work/$page" || continue
  agreement=$(agreement "$work/$page-tamiron.png" "$work/$page-chromium.png")

  t_ms=$(wall_ms "'$tamiron' --render '$resource' --dir '$bin' --width $width --png '$work/$page-tamiron.png'")
  c_ms=$(wall_ms "${shot[*]} --user-data-dir=\$(mktemp -d -p '$work')")
  t_mem=$(peak_mib "$tamiron" --render "$resource" --dir "$bin" --width $width --png "$work/$page-tamiron.png")
  c_mem=$(peak_mib "${shot[@]}" --user-data-dir="$(mktemp -d -p "$work")")
  rows+=("| $page.htm (${kb} KB) | $t_height | $c_height | $t_ms | $c_ms | $(ratio "${t_ms%% *}" "${c_ms%% *}") | $t_mem | $c_mem | $(ratio "$t_mem" "$c_mem") | ${agreement% *} | ${agreement#* } |")
done

echo "Width $width px; runs per time: $runs$(command -v hyperfine >/dev/null && echo " (hyperfine)"), 3 per memory; $(nproc) cores; $(chromium --version 2>/dev/null)"
echo
echo "| page | tamiron height | chromium height | tamiron ms | chromium ms | time ratio | tamiron MiB | chromium MiB | memory ratio | pixels agree % | blocks agree % |"
echo "|---|---|---|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
