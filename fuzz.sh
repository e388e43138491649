#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer,
# LeakSanitizer and UndefinedBehaviorSanitizer in build-fuzz/, and runs them for
# SECONDS each (default 60), side by side, then prints per target the executions, the
# rate and the findings: inputs that crashed, hung, ran out of memory or leaked, kept
# in build-fuzz/findings/TARGET/.
#
#   ./fuzz.sh [-j JOBS] [-n RUNS] [SECONDS] [TARGET[:WORKERS]...]
#
#   targets   pack description command question html swf (all by default)
#   WORKERS   processes fuzzing that target at once (default 1)
#   -j JOBS   processes in all (default 1): targets start while their workers fit, the
#             others wait for a running one to end
#   -n RUNS   a target also ends after RUNS executions
#
# The corpus each run grows is kept in build-fuzz/corpus/TARGET/ and used again by the
# next run; the seeds (tests/fuzz/corpus/TARGET/ and the textbook files of the sources
# that the target reads) and the dictionaries (tests/fuzz/dict/) are never changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

jobs=1
runs=-1
while getopts "j:n:" option; do
  case $option in
    j) jobs=$OPTARG ;;
    n) runs=$OPTARG ;;
    *) sed -n '8,14p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
seconds=60
if [[ ${1:-} =~ ^[0-9]+$ ]]; then seconds=$1; shift; fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pack description command question html swf)

ensure_packages
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAMIRON_FUZZERS=ON >/dev/null
cmake --build "$build" --target fuzzers -j 4

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=allocator_may_return_null=1:malloc_context_size=10
export UBSAN_OPTIONS=print_stacktrace=1
# The scratch textbook folders of the targets, written at every input, in memory.
[ -w /dev/shm ] && export TMPDIR=/dev/shm

# The longest input of a target: beyond it, inputs only slow a target down.
max_len() {
  case $1 in
    pack) echo 65536 ;;
    command) echo 4096 ;;
    *) echo 16384 ;;
  esac
}

# Gathers the seeds of a target into one folder: its own in tests/fuzz/corpus/TARGET/,
# and the textbook files of the sources of the kind that it reads.
stage_seeds() {
  local target=$1 folder=$2
  rm -rf "$folder" && mkdir -p "$folder"
  local files=(tests/fuzz/corpus/"$target"/*)
  case $target in
    description) files+=(content/demo/*.txt tests/data/forms/*.txt tests/data/controls/*.txt tests/data/engine/*.txt) ;;
    command) files+=(tests/data/engine/*.txt) ;;
    question) files+=(content/demo/test/*.xml) ;;
    html) files+=(content/demo/content/*.htm tests/data/htmlview/book/content/*.htm tests/data/html/*.htm tests/data/html/corpus/*.htm) ;;
  esac
  local file
  for file in "${files[@]}"; do
    [ -f "$file" ] && cp "$file" "$folder/$(echo "$file" | tr / _)"
  done
}

# Runs one target with WORKERS forked processes; its findings go on being counted
# after the first, so one run counts every finding of its time.
fuzz_target() {
  local target=$1 workers=$2
  local corpus=$PWD/$build/corpus/$target findings=$PWD/$build/findings/$target seeds=$PWD/$build/seeds/$target
  mkdir -p "$corpus" "$findings"
  stage_seeds "$target" "$seeds"
  local started=$SECONDS
  "$build/bin/${target}_fuzzer" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -runs="$runs" -max_len="$(max_len "$target")" -timeout=20 -rss_limit_mb=2048 \
    -print_funcs=0 -dict="$PWD/tests/fuzz/dict/$target.dict" -artifact_prefix="$findings/" "$corpus" "$seeds" \
    >"$build/fuzz-$target.log" 2>&1 || true
  echo $((SECONDS - started)) >"$build/fuzz-$target.time"
}

count() { find "$1" -maxdepth 1 -name "$2-*" | wc -l; }

report() {
  local target=$1 findings=$build/findings/$1
  local executions elapsed
  executions=$(grep -oE '^#[0-9]+' "$build/fuzz-$target.log" | tail -1 | tr -d '#')
  elapsed=$(cat "$build/fuzz-$target.time")
  printf '%-12s %12s %8s %8s %8s %9s %5s %6s\n' "$target" "${executions:-0}" "${elapsed}s" \
    "$(( ${executions:-0} / (elapsed > 0 ? elapsed : 1) ))" "$(count "$findings" crash)" \
    "$(count "$findings" timeout)" "$(count "$findings" oom)" "$(count "$findings" leak)"
}

declare -A running
# The workers of the targets still running.
busy() {
  local total=0 pid
  for pid in "${!running[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then total=$((total + running[$pid])); else unset "running[$pid]"; fi
  done
  echo $total
}

order=()
for spec in "${targets[@]}"; do
  target=${spec%%:*}
  workers=1
  [[ $spec == *:* ]] && workers=${spec#*:}
  [ -x "$build/bin/${target}_fuzzer" ] || { echo "no target $target" >&2; exit 2; }
  order+=("$target")
  while [ "$(busy)" -gt 0 ] && [ $(($(busy) + workers)) -gt "$jobs" ]; do wait -n || true; done
  echo "== $target: ${seconds}s, $workers worker(s)"
  fuzz_target "$target" "$workers" &
  running[$!]=$workers
done
wait

echo
printf '%-12s %12s %8s %8s %8s %9s %5s %6s\n' target executions time exec/s crashes timeouts ooms leaks
for target in "${order[@]}"; do report "$target"; done
echo "findings: $build/findings/TARGET/, logs: $build/fuzz-TARGET.log"
