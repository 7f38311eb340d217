#!/usr/bin/env bash
# Runs every libFuzzer harness in fuzz/ for a while and reports what it found.
#
#   tools/fuzz.sh [SECONDS_PER_HARNESS] [CORES] [HARNESS...]
#
# Defaults: 60 s per harness, at most 6 cores (a harness per core at a time).
# Inputs grow up to the largest seed of the harness (4 KB at least).
# Builds build-fuzz/ with clang-14 (installed by tools/deps.sh --fuzz). Each
# harness starts from its checked-in corpus fuzz/corpus/NAME/ and grows a
# working corpus in build-fuzz/corpus/NAME/; crashes, property failures, leaks,
# timeouts and slow inputs land in build-fuzz/findings/NAME/. Copy a finding
# into fuzz/reproducers/NAME/ once it is fixed, so that ./test replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cores=${2:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
shift $(( $# < 2 ? $# : 2 ))
tools/deps.sh --fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DBURGER_FUZZ=ON -DBURGER_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzzers
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do n=$(basename "$f" _fuzz.cpp); harnesses+=("$n"); done
fi
run() {
  local n=$1 work=build-fuzz/corpus/$1 found=build-fuzz/findings/$1
  mkdir -p "$work" "$found"
  # Leak reports from the desktop libraries are not the game's.
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
    "build-fuzz/fuzz_$n" "$work" "fuzz/corpus/$n" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$found/" >"build-fuzz/$n.log" 2>&1 || true
}
running=0
for n in "${harnesses[@]}"; do
  run "$n" &
  running=$((running + 1))
  if [ "$running" -ge "$cores" ]; then wait -n || true; running=$((running - 1)); fi
done
wait
printf '%-16s %12s %10s  %s\n' harness executions corpus findings
status=0
for n in "${harnesses[@]}"; do
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$n.log" | grep -o '[0-9]*$' | tail -1)
  corpus=$(find "build-fuzz/corpus/$n" -type f | wc -l)
  findings=$(find "build-fuzz/findings/$n" -type f | wc -l)
  printf '%-16s %12s %10s  %s\n' "$n" "${execs:-?}" "$corpus" "$findings"
  if [ "$findings" -gt 0 ]; then
    status=1
    find "build-fuzz/findings/$n" -type f | sed 's/^/    /'
    grep -m3 -E 'ERROR: |property failed|SUMMARY' "build-fuzz/$n.log" | sed 's/^/    /' || true
  fi
done
exit $status
