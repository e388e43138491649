#!/usr/bin/env bash
# Tests of many questions, whole process: the demo textbook with its test replaced by one
# of N choice questions (four options each, as the demo's), run by `tamiron --script`:
# variant 1 generated and shown (Ctrl+1); and generated, filled with the right answers
# (Ctrl+O) and handed in. Median wall time of interleaved runs and peak memory, per size.
#
#   bench/test_run.sh [FOLDER_WITH_TAMIRON] [RUNS] [QUESTIONS...]
#
# FOLDER_WITH_TAMIRON holds tamiron and tamiron-pack (default build/bin; use a Release
# build); QUESTIONS default to 1000 and 10000. Needs python3. A benchmark, not a test:
# each run starts with a journal of its own, and a run that fails ends the script.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
runs=${2:-3}
shift $(($# > 2 ? 2 : $#))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000)
tamiron=$bin/tamiron

[ -x "$tamiron" ] && [ -x "$bin/tamiron-pack" ] ||
  { echo "test_run: no $tamiron and tamiron-pack (build the targets tamiron and tamiron-pack)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "test_run: python3 is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'key Ctrl+1\n' >"$work/generate.txt"
printf 'key Ctrl+1\nkey Ctrl+O\nclick but_test_examen\n' >"$work/hand-in.txt"

# The demo textbook in BOOK with a test of N questions in one file, packed as the build
# packs the demo.
make_book() {
  local book=$1 n=$2
  cp -r "$root/content/demo" "$book.src"
  python3 - "$book.src" "$n" <<'EOF'
import re, sys
src, n = sys.argv[1], int(sys.argv[2])
questions = "".join(
    f" <question>\n  <QUESTBLOCK1><TEXT><![CDATA[Вопрос {k}. Какая река впадает в Каспийское море?]]></TEXT></QUESTBLOCK1>\n"
    "  <QUESTBLOCK2>\n    <text>Волга</text>\n    <text>Обь</text>\n    <text>Лена</text>\n    <text>Енисей</text>\n"
    "  </QUESTBLOCK2>\n </question>\n" for k in range(1, n + 1))
with open(f"{src}/test/testa_many.xml", "wb") as f:
    f.write(('<?xml version="1.0" encoding="windows-1251"?>\n<LISTDATA title="title_a.htm" template="quest_a.htm" '
             f'rep_title="rep_title_a.htm" rep_body="rep_a.htm">\n<variant1>\n{questions}</variant1>\n</LISTDATA>\n')
            .encode("cp1251"))
with open(f"{src}/options.txt", "rb") as f:
    options = f.read().decode("cp1251")
for key, value in (("count_test", str(n)), ("file_test", "test\\testa_many.xml"), ("type_test", "0"),
                   ("need_title", "1")):
    options = re.sub(rf"(?m)^{key}=.*$", lambda _: f"{key}={value}", options)
with open(f"{src}/options.txt", "wb") as f:
    f.write(options.encode("cp1251"))
EOF
  mkdir -p "$book"
  "$bin/tamiron-pack" build "$book.src" "$book/interface.dat" --scramble "*.htm" >/dev/null
  (cd "$book.src" && find . -name '*.wav' -o -path ./content/Journal.htm) | while read -r file; do
    mkdir -p "$book/$(dirname "$file")" && cp "$book.src/$file" "$book/$file"
  done
}

script() {
  echo "'$tamiron' --script '$work/$1.txt' --dir '$2' --home \$(mktemp -d -p '$work')"
}

rows=()
for n in "${sizes[@]}"; do
  book=$work/book$n
  make_book "$book" "$n"
  python3 "$root/bench/interleaved_runs.py" "$runs" 1 0 "generate=$(script generate "$book")" \
    "hand-in=$(script hand-in "$book")" >"$work/m.json"
  rows+=("$(python3 - "$n" "$work/m.json" <<'EOF'
import json, sys
n, results = sys.argv[1], {r["label"]: r for r in map(json.loads, open(sys.argv[2]))}
g, h = results["generate"], results["hand-in"]
print(f"| {n} | {g['ms'] / 1000:.2f} | {g['rss_mib']:.0f} | {h['ms'] / 1000:.2f} | {h['rss_mib']:.0f} |")
EOF
)")
done

echo "$runs timed runs and 1 memory run each, interleaved, medians; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| questions | generate s | generate RSS MiB | generate + fill + hand in s | its RSS MiB |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
