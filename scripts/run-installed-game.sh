#!/usr/bin/env bash
# Runs an installed game headless (a dump, its log and a screenshot) and checks that it found its
# assets. ROOT holds the installation under ROOT/usr; the run's files go to ROOT too.
# Usage: scripts/run-installed-game.sh ROOT
set -euo pipefail
root=$1
printf 'advance 1\ndump\nlog\nscreenshot %s\n' "$root/shot.png" |
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$root/usr/bin/marlo" --headless --script - \
    --data-dir "$root/data" --lang en --now 2026-01-01T00:00:00Z --tz-offset 0 \
    >"$root/out.txt" 2>"$root/err.txt" || {
  echo "the installed game failed:"
  cat "$root/err.txt"
  exit 1
}
grep -q '"name":"Momo"' "$root/out.txt" || { echo "no dump from the installed game"; cat "$root/out.txt"; exit 1; }
if grep -E 'not found|見つかりません' "$root/out.txt" "$root/err.txt"; then
  echo "the installed game misses assets"
  exit 1
fi
[ "$(stat -c %s "$root/shot.png")" -gt 1000 ] || { echo "no screenshot from the installed game"; exit 1; }
echo "the installed game ran from $root/usr/bin/marlo"
