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

for file in bin/marlo share/marlo/Master/StringMaster.csv share/marlo/Audio/SE/C.ogg \
    share/marlo/Audio/BGM/bgm_lagoon.ogg share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg share/metainfo/$id.metainfo.xml; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
if find "$prefix/share/marlo" -name '*.wav' | grep -q .; then
  echo "uncompressed sound installed"
  exit 1
fi

if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "no private mount namespace here: the trees cannot be hidden"
  exit 77
fi

# The check runs from a copy: the source tree is hidden while it runs.
cp "$source/scripts/run-installed-game.sh" "$work/"
# shellcheck disable=SC2016
unshare --mount --map-root-user bash -c '
  set -e
  # A build tree inside the source tree is gone once the source tree is covered.
  for tree in "$1" "$2"; do
    if [ -d "$tree" ]; then mount -t tmpfs none "$tree"; fi
  done
  cd "$3"
  "$3/run-installed-game.sh" "$3"
' hide "$source" "$build" "$work"
