#!/usr/bin/env bash
# The game installed into a temporary prefix: every file in its place, and the installed game runs
# headless from there with the source and build trees hidden (an empty folder mounted over them
# in a private mount namespace). Usage: installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
id=io.github.marlo.Marlo

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/marlo share/marlo/Master/StringMaster.csv share/marlo/Audio/SE/C.wav \
    share/marlo/Audio/BGM/bgm_lagoon.ogg share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
if find "$prefix/share/marlo" -name '*.wav' -path '*BGM*' | grep -q .; then
  echo "uncompressed music installed"
  exit 1
fi

if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "no private mount namespace here: the trees cannot be hidden"
  exit 77
fi

printf 'advance 1\ndump\nlog\nscreenshot %s\n' "$work/shot.png" >"$work/script.txt"
# shellcheck disable=SC2016
unshare --mount --map-root-user bash -c '
  set -e
  # A build tree inside the source tree is gone once the source tree is covered.
  for tree in "$1" "$2"; do
    if [ -d "$tree" ]; then mount -t tmpfs none "$tree"; fi
  done
  cd "$3"
  "$3/usr/bin/marlo" --headless --script "$3/script.txt" --data-dir "$3/data" \
    --now 2026-01-01T00:00:00Z --tz-offset 0 >"$3/out.txt" 2>"$3/err.txt"
' hide "$source" "$build" "$work" || {
  echo "the installed game failed:"
  cat "$work/err.txt"
  exit 1
}

grep -q '"name":"Momo"' "$work/out.txt" || { echo "no dump with the default name"; cat "$work/out.txt"; exit 1; }
if grep -E 'not found|見つかりません' "$work/out.txt"; then
  echo "the installed game misses assets"
  exit 1
fi
[ "$(stat -c %s "$work/shot.png")" -gt 1000 ] || { echo "no screenshot"; exit 1; }
echo "installed game ran from $prefix with the trees hidden"
