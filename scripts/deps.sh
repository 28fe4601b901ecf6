#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   scripts/deps.sh [--fuzz] [--bench]
#     --fuzz adds what the libFuzzer targets need (tools/fuzz.sh)
#     --bench adds what the whole-process benchmark needs (bench/footprint.py): a virtual display
#     for the window figures, strace for what a run writes, Python for the script
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format
  libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libfontconfig-dev fonts-motoya-l-maruberi fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libvorbis-dev
  # Line breaking and character counting (ICU), and the Unicode data its tests check it against.
  libicu-dev unicode-data
  # The Debian package and the checks of its desktop file and metadata.
  dpkg-dev desktop-file-utils appstream
  # The desktop's notification command, which the reminders run.
  libnotify-bin
)
# clang's libFuzzer and sanitizer runtimes: only recommended by clang, so not otherwise installed.
for option in "$@"; do
  case "$option" in
    --fuzz) PACKAGES+=(libclang-rt-14-dev) ;;
    --bench) PACKAGES+=(xvfb xauth strace python3) ;;
  esac
done

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
