#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz) and runs each for a given time or number
# of executions, then prints per target: executions, rate and findings (inputs that crashed, hung
# or leaked in this run, kept in build-fuzz/fuzz-findings/TARGET/). Exits 1 when anything was found.
#
#   tools/fuzz.sh [--seconds S | --runs N] [--parallel P] [--timeout T] [TARGET...]
#
# Defaults: 60 seconds each, one target at a time, every target, 10 seconds before an input
# counts as hung (a loaded machine may stall a process longer). New inputs the fuzzers discover
# go to build-fuzz/fuzz-corpus/TARGET/; the seeds in tests/fuzz/corpus/TARGET/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
runs=""
parallel=1
timeout=10
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --timeout) timeout="$2"; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
    *) targets+=("$1"); shift ;;
  esac
done
# Every target the fuzz folder declares, so that a new one runs without being listed here too.
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(sed -n 's/^marlo_fuzz(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)

scripts/deps.sh --fuzz
build=${MARLO_FUZZ_BUILD:-build-fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLO_FUZZ=ON \
  -DMARLO_BENCH=OFF >/dev/null
cmake --build "$build" -j "${MARLO_FUZZ_BUILD_JOBS:-4}" --target "${targets[@]}"

run_one() {
  local target=$1 name=${1%_fuzz}
  local work="$build/fuzz-corpus/$name" findings="$build/fuzz-findings/$name" log="$build/fuzz-logs/$name.log"
  mkdir -p "$work" "$findings" "$(dirname "$log")"
  local stamp="$build/fuzz-logs/$name.start"
  touch "$stamp"
  local limit=(-max_total_time="$seconds")
  [ -n "$runs" ] && limit=(-runs="$runs")
  local dict=()
  [ -f "tests/fuzz/$name.dict" ] && dict=(-dict="tests/fuzz/$name.dict")
  "$build/tests/fuzz/$target" "${limit[@]}" "${dict[@]}" -max_len=8192 -timeout="$timeout" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1 || true
  local execs rate found
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  found=$(find "$findings" -type f -newer "$stamp" | wc -l)
  printf '%-20s executions %12s   rate %8s/s   findings %s\n' "$target" "${execs:-?}" "${rate:-?}" "$found"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  run_one "$target" &
done
wait

total=0
for target in "${targets[@]}"; do
  name=${target%_fuzz}
  total=$((total + $(find "$build/fuzz-findings/$name" -type f -newer "$build/fuzz-logs/$name.start" | wc -l)))
done
[ "$total" -eq 0 ] || { echo "findings: $total (see $build/fuzz-findings/)"; exit 1; }
