#!/usr/bin/env bash
# Builds the whole tree, tests included, with clang as well as GCC (./test.sh), and runs the tests
# of that build: code that only one compiler takes does not get in. No debug information: the
# build is there for its errors and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
CXX=clang++ cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-clang
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
