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
# Agreement: Chromium's picture scaled to tamiron's width, compared over the height both
# have; "pixels" is the share of pixels whose channels differ by at most 48, "blocks"
# the same for 8×8 averages, which forgives text set a pixel or two apart.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
runs=${2:-10}
tamiron=$bin/tamiron
width=800

if ! command -v chromium >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq chromium >/dev/null
  else
    echo "render_vs_chromium: chromium is missing; install it with: sudo apt-get install chromium" >&2
    exit 2
  fi
fi
command -v python3 >/dev/null || { echo "render_vs_chromium: python3 is missing" >&2; exit 2; }
[ -x "$tamiron" ] && [ -f "$bin/interface.dat" ] ||
  { echo "render_vs_chromium: no $tamiron with interface.dat beside it (build the target tamiron)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The comparison helper, built on the spot with Qt's image code.
cat >"$work/agree.cpp" <<'EOF'
#include <QImage>
#include <cstdio>
#include <cstdlib>
static bool close(QRgb a, QRgb b, int t) {
  return std::abs(qRed(a) - qRed(b)) <= t && std::abs(qGreen(a) - qGreen(b)) <= t &&
         std::abs(qBlue(a) - qBlue(b)) <= t;
}
static double share(const QImage& a, const QImage& b, int t) {
  long same = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) same += close(a.pixel(x, y), b.pixel(x, y), t);
  return 100.0 * same / (double(a.width()) * a.height());
}
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  QImage a = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
  QImage b = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
  if (a.isNull() || b.isNull()) return 1;
  b = b.scaledToWidth(a.width(), Qt::SmoothTransformation);
  const int h = std::min(a.height(), b.height());
  a = a.copy(0, 0, a.width(), h);
  b = b.copy(0, 0, a.width(), h);
  const QSize blocks(a.width() / 8, h / 8);
  std::printf("%.1f %.1f\n", share(a, b, 48),
              share(a.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    b.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 24));
}
EOF
# shellcheck disable=SC2046
g++ -std=c++17 -O2 -fPIC "$work/agree.cpp" -o "$work/agree" $(pkg-config --cflags --libs Qt6Gui)

# Chromium reads the textbook's files from disk. The shell finds a lesson's style sheet
# in the textbook's folder when it is not beside the page; a browser looks beside the
# page only.
book=$work/book
cp -r "$root/content/demo" "$book"
cp "$book/style.css" "$book/content/"

sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium_common=(--headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update
  --disable-sync "${sandbox[@]}" --hide-scrollbars)

# The height Chromium lays a page out to at our width: a copy of the page writes it
# into the document, which Chromium then prints.
chromium_height() {
  local page=$1 probe=$book/content/.measure-$1.htm
  sed 's|</body>|<script>onload=function(){document.body.setAttribute("data-height",document.documentElement.scrollHeight)}</script></body>|' \
    "$book/content/$page.htm" >"$probe"
  chromium "${chromium_common[@]}" --window-size=$width,600 --user-data-dir="$(mktemp -d -p "$work")" \
    --dump-dom "file://$probe" 2>/dev/null | grep -o 'data-height="[0-9]*"' | grep -o '[0-9]*' | head -1
}

png_height() {
  python3 -c 'import struct,sys; print(struct.unpack(">I", open(sys.argv[1],"rb").read()[20:24])[0])' "$1"
}

# Mean and standard deviation of a command's wall time in ms.
wall_ms() {
  if command -v hyperfine >/dev/null; then
    hyperfine --style none --warmup 2 --runs "$runs" --export-json "$work/t.json" "$1" >/dev/null 2>&1
    python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.0f ± %.0f" % (r["mean"]*1000, r["stddev"]*1000))' "$work/t.json"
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
  if ! "$tamiron" --render "$resource" --dir "$bin" --width $width --png "$work/$page-tamiron.png" 2>"$work/err"; then
    echo "render_vs_chromium: tamiron could not render $page: $(cat "$work/err")" >&2
    continue
  fi
  t_height=$(png_height "$work/$page-tamiron.png")
  c_height=$(chromium_height "$page")
  c_height=${c_height:-$t_height}
  shot=(chromium "${chromium_common[@]}" --window-size=$width,"$c_height" --screenshot="$work/$page-chromium.png"
    "file://$book/content/$page.htm")
  "${shot[@]}" --user-data-dir="$(mktemp -d -p "$work")" >/dev/null 2>&1
  agreement=$("$work/agree" "$work/$page-tamiron.png" "$work/$page-chromium.png" || echo "- -")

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
