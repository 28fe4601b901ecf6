#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLO_BENCH=OFF >/dev/null
cmake --build build --target marlo
exec build/marlo "$@"
