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
mkdir -p "$book/img"

# Lessons as textbooks write them (CP1251, old-style HTML): headings, paragraphs with
# inline styling, a picture, a table of figures with coloured cells and a list, repeated
# to the size asked; and the three pictures they show.
python3 - "$book" "${sizes[@]}" <<'EOF'
import struct, sys, zlib
book, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]

def png(path, w, h, rgb):
    raw = b"".join(b"\0" + bytes(rgb) * w for _ in range(h))
    chunk = lambda t, d: struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

png(f"{book}/img/map.png", 320, 200, (120, 170, 90))
png(f"{book}/img/globe.png", 160, 160, (70, 120, 200))
png(f"{book}/img/rock.png", 200, 140, (160, 120, 80))

rows = [("Евразия", "54,6", "Джомолунгма, 8848 м"), ("Африка", "30,3", "Килиманджаро, 5895 м"),
        ("Северная Америка", "24,4", "Денали, 6190 м"), ("Южная Америка", "17,8", "Аконкагуа, 6961 м"),
        ("Антарктида", "14,1", "Массив Винсон, 4892 м")]

def section(n):
    s = f'<h2><a name="s{n}"></a>§ {n}. Материки и океаны</h2>\n'
    for p in range(3):
        s += ("<p>Поверхность Земли состоит из <b>суши</b> и <i>воды</i>. Суша образует материки и острова, "
              'вода — <font color="#0000A0">Мировой океан</font>. Площадь Мирового океана составляет '
              "около 361 млн км², то есть почти три четверти всей поверхности планеты. Материки разделены "
              f"океанами и морями, а их берега изрезаны заливами и полуостровами (раздел {n}, абзац {p + 1}).</p>\n")
    s += (f'<p align="center"><img src="img/{["map", "globe", "rock"][n % 3]}.png" width="240" height="150" '
          f'alt="рисунок"><br><i>Рис. {n}.</i></p>\n')
    s += ('<table border="1" cellpadding="4" cellspacing="0" width="90%" align="center">\n'
          '<tr bgcolor="#FFE0A0"><th>Материк</th><th>Площадь, млн км²</th><th>Высшая точка</th></tr>\n')
    for r, (a, b, c) in enumerate(rows):
        shade = ' bgcolor="#E8F0FF"' if r % 2 else ""
        s += f'<tr{shade}><td>{a}</td><td align="right">{b}</td><td>{c}</td></tr>\n'
    s += ("</table>\n<ul><li>Назовите самый большой материк.</li><li>Какой океан самый глубокий?</li>"
          f'<li>Покажите на карте <a href="lesson{n + 1}.htm">острова</a>.</li></ul>\n')
    return s

for kb in sizes:
    body, size, n = [], 0, 1
    while size < kb * 1024:
        part = section(n).encode("cp1251", "xmlcharrefreplace")
        body.append(part)
        size += len(part)
        n += 1
    head = ('<html><head><title>Урок</title><style>h2 { color: #804000; } th { background: #F0C060; }'
            '</style></head><body bgcolor="#FFFFF0">\n').encode("cp1251")
    open(f"{book}/page{kb}.htm", "wb").write(head + b"".join(body) + b"</body></html>\n")
EOF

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
