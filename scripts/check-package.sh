#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and runs the installed game from
# there headless (a dump and a screenshot), then validates the desktop file and the AppStream
# metadata where the validators are installed. Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}
id=io.github.marlo.Marlo

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARLO_TESTS=OFF -DMARLO_BENCH=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/marlo_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/marlo_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
# The libraries the game loads when first used: named by the package, not linked by the game.
for lib in libcurl4 libsdl2-image libsdl2-ttf libsdl2-mixer libfontconfig1; do
  dpkg-deb -f "$deb" Depends | grep -q "$lib" || { echo "the package does not depend on $lib"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
needed=$(readelf -d "$root/usr/bin/marlo" | grep NEEDED)
for lib in libcurl libSDL2_image libSDL2_ttf libSDL2_mixer libfontconfig; do
  if grep -q "$lib" <<<"$needed"; then echo "the game links $lib, which it should load when first used"; exit 1; fi
done
scripts/run-installed-game.sh "$root"
grep -q "^License: Expat" "$root/usr/share/doc/marlo/copyright" || { echo "the package carries no licence"; exit 1; }
grep -q "<project_license>MIT</project_license>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  { echo "the metadata names no licence"; exit 1; }

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/$id.desktop"
  echo "desktop file valid"
else
  echo "desktop-file-validate not installed: desktop file not checked"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
else
  echo "appstreamcli not installed: metadata not checked"
fi
