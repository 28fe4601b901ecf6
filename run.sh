#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments pass through.
set -euo pipefail
cd "$(dirname "$0")"
# --web: the browser build, served on this machine (scripts/web-build.sh alone only builds it).
if [ "${1:-}" = "--web" ]; then
  scripts/web-build.sh
  echo "Serving the game on http://127.0.0.1:8080/ (Ctrl+C stops)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "${MARLO_WEB_OUT:-build-web/site}"
fi
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLO_BENCH=OFF >/dev/null
cmake --build build --target marlo
exec build/marlo "$@"
