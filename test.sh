#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMARLO_SANITIZE=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A sanitized test process takes up to ~600 MB: run no more at once than the free memory holds.
jobs=${MARLO_TEST_JOBS:-$(awk -v cores="$(nproc)" '/^MemAvailable:/ {
  n = int($2 / 614400); if (n > cores) n = cores; if (n < 1) n = 1; print n }' /proc/meminfo)}
ctest --test-dir build-asan --output-on-failure -j "$jobs"
