#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs each for SECONDS (default 60),
# then prints, per target, the executions and the findings: inputs that crashed, hung
# or ran out of memory, kept in build-fuzz/findings/TARGET/.
#
#   ./fuzz.sh [SECONDS] [TARGET...]     # targets: pack description command question html swf
#
# The corpus each run grows is kept in build-fuzz/corpus/TARGET/ and used again by the
# next run; the seeds (tests/fuzz/corpus/TARGET/ and the textbook files of the sources
# that the target reads) are never changed.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
ensure_packages

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pack description command question html swf)

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTAMIRON_FUZZERS=ON >/dev/null
cmake --build "$build" --target fuzzers -j 4

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1

count() { find "$1" -maxdepth 1 -name "$2-*" | wc -l; }

# Seeds of a target: its own in tests/fuzz/corpus/TARGET/, and the textbook files of
# the sources that it reads.
seeds() {
  local folders=("tests/fuzz/corpus/$1")
  case $1 in
    description) folders+=(content/demo tests/data/forms tests/data/controls) ;;
    command) folders+=(tests/data/engine) ;;
    question) folders+=(content/demo/test) ;;
    html) folders+=(content/demo/content tests/data/htmlview/book/content) ;;
  esac
  printf "$PWD/%s\n" "${folders[@]}"
}

results=()
for target in "${targets[@]}"; do
  corpus=$PWD/$build/corpus/$target
  findings=$PWD/$build/findings/$target
  log=$build/fuzz-$target.log
  mkdir -p "$corpus" "$findings"
  echo "== $target: ${seconds}s"
  # Forked jobs go on after a finding, so one run counts every finding of its time.
  "$build/bin/${target}_fuzzer" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 -detect_leaks=0 \
    -artifact_prefix="$findings/" "$corpus" $(seeds "$target") >"$log" 2>&1 || true
  executions=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  results+=("$(printf '%-12s %12s %8s %9s %5s' "$target" "${executions:-0}" \
    "$(count "$findings" crash)" "$(count "$findings" timeout)" "$(count "$findings" oom)")")
done

echo
printf '%-12s %12s %8s %9s %5s\n' target executions crashes timeouts ooms
printf '%s\n' "${results[@]}"
echo "findings: $build/findings/TARGET/, logs: $build/fuzz-TARGET.log"
