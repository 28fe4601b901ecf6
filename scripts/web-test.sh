#!/usr/bin/env bash
# Runs the browser tests (tests/web/) against the built page: headless Chromium, driven over
# its DevTools protocol by our own script. Installs Debian's chromium when it is missing; where
# it cannot be had, the tests say so and are skipped.
#   scripts/web-test.sh      (after scripts/web-build.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if ! command -v chromium >/dev/null && [ -z "${MARLO_CHROMIUM:-}" ]; then
  echo "Installing: chromium"
  { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends chromium; } ||
    echo "chromium could not be installed: the browser tests will be skipped"
fi
export MARLO_WEB_SITE=${MARLO_WEB_OUT:-$PWD/build-web/site}
exec node --test --test-concurrency=1 tests/web/
