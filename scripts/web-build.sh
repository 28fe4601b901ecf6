#!/usr/bin/env bash
# Builds the game for the browser: the page, ready to serve as static files, in build-web/site/
# (or in $MARLO_WEB_OUT). Everything comes from Debian: the compiler from its package, the
# libraries from their source packages, built for WebAssembly once per machine into a cache
# ($MARLO_WEB_CACHE, default ~/.cache/marlo-web) that later builds reuse.
#   scripts/web-build.sh [--libs-only]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
CACHE=${MARLO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marlo-web}
PREFIX=$CACHE/prefix
OUT=${MARLO_WEB_OUT:-$ROOT/build-web/site}
JOBS=${MARLO_WEB_JOBS:-$(nproc)}
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# The source packages of what the game links, by Debian source name.
SOURCES=(libsdl2 libsdl2-image libsdl2-ttf freetype libsdl2-mixer libogg libvorbis sqlite3 icu)

install_packages() {
  # The native build makes the generated assets (sounds, the item database, the eels).
  scripts/deps.sh
  # tcl makes SQLite's single-file source; fonttools subsets the font; rsvg draws the icons;
  # icupkg cuts ICU's data down.
  local wanted=(emscripten node-acorn dpkg-dev tcl python3-fonttools fonts-motoya-l-maruberi librsvg2-bin icu-devtools)
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs a deb-src line; it mirrors the machine's own Debian entries.
ensure_deb_src() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return; fi
  local list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "no $list to take the Debian archive from" >&2; exit 1; }
  echo "Adding the Debian source archive (deb-src) to apt"
  sed 's/^Types: deb$/Types: deb-src/' "$list" | $SUDO tee /etc/apt/sources.list.d/marlo-deb-src.sources >/dev/null
  $SUDO apt-get update -qq
}

fetch_sources() {
  mkdir -p "$CACHE/src"
  local need=()
  for s in "${SOURCES[@]}"; do
    ls "$CACHE/src/${s}"_*.dsc >/dev/null 2>&1 || need+=("$s")
  done
  [ ${#need[@]} -eq 0 ] && return
  ensure_deb_src
  (cd "$CACHE/src" && apt-get source -qq --download-only "${need[@]}")
}

# The unpacked tree of a source package; the folder's name carries the Debian version.
unpacked() {
  local dsc
  dsc=$(ls "$CACHE/src/$1"_*.dsc | sort -V | tail -1)
  local dir=$CACHE/src/$(basename "$dsc" .dsc)
  if [ ! -d "$dir" ]; then
    dpkg-source -q --no-check -x "$dsc" "$dir.tmp" >/dev/null
    mv "$dir.tmp" "$dir"
  fi
  echo "$dir"
}

# Builds one library with CMake for wasm and installs it into the prefix, unless this version
# is there already.
cmake_lib() {
  local name=$1 dir
  shift
  dir=$(unpacked "$name")
  local stamp=$PREFIX/stamps/$(basename "$dir")
  [ -f "$stamp" ] && return
  echo "Building $(basename "$dir") for wasm"
  rm -rf "$CACHE/build/$name" && mkdir -p "$CACHE/build"
  emcmake cmake -S "$dir" -B "$CACHE/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" "$@" >"$CACHE/build/$name.log"
  cmake --build "$CACHE/build/$name" -j "$JOBS" >>"$CACHE/build/$name.log"
  cmake --install "$CACHE/build/$name" >>"$CACHE/build/$name.log"
  mkdir -p "$PREFIX/stamps"
  touch "$stamp"
}

# No threads in the page, no extension loading, and no write-ahead log: it needs shared memory
# the page has not; the rollback journal keeps every commit atomic. The page opens each file once,
# and that connection keeps its lock: no look for a leftover journal before every statement (a
# file-system call through JavaScript), and the journal stays open between commits, its header
# cleared instead of the file deleted.
SQLITE_FLAGS=(-DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0
  -DSQLITE_DEFAULT_LOCKING_MODE=1)

# SQLite's source package is the full tree: its own makefile writes the single-file source,
# which is compiled once for wasm (again when the options above change).
sqlite_lib() {
  local dir
  dir=$(unpacked sqlite3)
  local stamp=$PREFIX/stamps/$(basename "$dir")-$(echo "${SQLITE_FLAGS[*]}" | sha256sum | cut -c1-8)
  [ -f "$stamp" ] && return
  echo "Building $(basename "$dir") for wasm"
  local work=$CACHE/build/sqlite3
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && "$dir/configure" --disable-tcl >"$work.log" && make -j "$JOBS" sqlite3.c >>"$work.log")
  mkdir -p "$PREFIX/lib" "$PREFIX/include"
  emcc -O2 -DNDEBUG "${SQLITE_FLAGS[@]}" -c "$work/sqlite3.c" -o "$work/sqlite3.o"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$work/sqlite3.h" "$PREFIX/include/"
  mkdir -p "$PREFIX/stamps"
  touch "$stamp"
}

# ICU's common library (break iterators, UText) compiled as it is, without its build system, which
# wants a second native build to cross-compile; the data comes as a file cut down to what the
# game asks of it: the root locale's character and line rules and the character properties.
icu_lib() {
  local dir
  dir=$(unpacked icu)
  local stamp=$PREFIX/stamps/$(basename "$dir")
  [ -f "$stamp" ] && return
  echo "Building $(basename "$dir") for wasm"
  local work=$CACHE/build/icu
  rm -rf "$work" && mkdir -p "$work/obj" "$PREFIX/lib" "$PREFIX/include" "$PREFIX/share/icu"
  ls "$dir"/source/common/*.cpp "$dir/source/stubdata/stubdata.cpp" |
    xargs -P "$JOBS" -I{} sh -c 'emcc -std=c++17 -O2 -DNDEBUG -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION \
      -DU_ENABLE_DYLOAD=0 -DU_CHARSET_IS_UTF8=1 -I"$1/source/common" -c "$2" -o "$3/obj/$(basename "$2" .cpp).o"' \
      _ "$dir" {} "$work"
  rm -f "$PREFIX/lib/libicuuc.a"
  emar rcs "$PREFIX/lib/libicuuc.a" "$work"/obj/*.o
  rm -rf "$PREFIX/include/unicode"
  cp -r "$dir/source/common/unicode" "$PREFIX/include/"
  local data=$dir/source/data/in/icudt72l.dat
  icupkg -l "$data" | grep -v -E '^(brkitr/(root\.res|res_index\.res|char\.brk|line\.brk)|ulayout\.icu|uemoji\.icu)$' >"$work/drop.txt"
  # Only the line rules of the scripts with dictionaries (Thai, Lao, Khmer, Burmese) go without them.
  icupkg --ignore-deps -r "$work/drop.txt" "$data" "$PREFIX/share/icu/$(basename "$data")" >/dev/null 2>&1
  mkdir -p "$PREFIX/stamps"
  touch "$stamp"
}

sdl_image() {
  # Pictures through the image library's own decoders (PNG load and save, SVG): nothing else.
  cmake_lib libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_BMP=ON
}

sdl_mixer() {
  # Music is Ogg Vorbis through libvorbisfile, as on the desktop; nothing else is played.
  cmake_lib libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_CMD=OFF
}

vorbis() {
  # Its size checks read the compiled test program, which is no native file here: wasm32's sizes.
  local sizes=() pair
  for pair in INT16_SIZE=2 UINT16_SIZE=2 U_INT16_SIZE=2 INT32_SIZE=4 UINT32_SIZE=4 U_INT32_SIZE=4 \
    INT64_SIZE=8 SHORT_SIZE=2 INT_SIZE=4 LONG_SIZE=4 LONG_LONG_SIZE=8; do
    sizes+=("-DHAVE_${pair%=*}=TRUE" "-D$pair")
  done
  cmake_lib libogg -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF "${sizes[@]}"
  cmake_lib libvorbis -DBUILD_TESTING=OFF
}

freetype() {
  cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# Runs the steps side by side (a cold cache spends most of its time in configure checks, one
# process each) and fails when any of them failed.
together() {
  local pids=() failed=0
  for step in "$@"; do
    $step &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ $failed -eq 0 ] || { echo "a library failed to build: see $CACHE/build/*.log" >&2; exit 1; }
}

sdl() { cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF; }
sdl_ttf() { cmake_lib libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF; }

build_libs() {
  together sdl vorbis freetype sqlite_lib icu_lib
  together sdl_image sdl_ttf sdl_mixer
}

FONT=/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf

# The font cut down to what the game writes: every character of its tables and item names, and
# whole kana, Latin and punctuation blocks for what a player types as a name.
subset_font() {
  local out=$1
  cat assets/Master/*.csv assets/Jsons/*.json >"$ROOT/build-web/font-text.txt"
  # Its embedded bitmaps would stand in for the outlines at small sizes: only outlines are kept.
  /usr/bin/python3 -m fontTools.subset "$FONT" --output-file="$out" --no-hinting --drop-tables+=EBDT,EBLC,EBSC \
    --text-file="$ROOT/build-web/font-text.txt" \
    --unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2190-2193,U+25A0-25FF,U+2600-26FF,U+3000-30FF,U+FF00-FFEF"
}

# The generated assets (sounds, the item database, the eels) are the same files on every target:
# a native build makes them.
stage_assets() {
  cmake -S . -B build-web/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARLO_TESTS=OFF -DMARLO_BENCH=OFF >/dev/null
  cmake --build build-web/host --target marlo_generated_assets marlo_source_assets -j "$JOBS" >/dev/null
  rm -rf build-web/assets
  cp -r build-web/host/assets build-web/assets
  mkdir -p build-web/assets/Fonts build-web/assets/icu
  subset_font build-web/assets/Fonts/rounded.ttf
  cp "$PREFIX"/share/icu/*.dat build-web/assets/icu/
}

# The page: the game's three files, the page's own, the icons, and the service worker with the
# list of files it keeps for offline play and a version that changes with them.
assemble_site() {
  rm -rf "$OUT"
  mkdir -p "$OUT"
  cp build-web/wasm/marlo.js build-web/wasm/marlo.wasm build-web/wasm/marlo.data "$OUT/"
  cp web/page/index.html web/page/manifest.webmanifest "$OUT/"
  cp assets/Sprite/UI/app_icon.svg "$OUT/icon.svg"
  for size in 192 512; do rsvg-convert -w $size -h $size assets/Sprite/UI/app_icon.svg -o "$OUT/icon-$size.png"; done
  local files version
  files=$(cd "$OUT" && ls | sort | sed 's/.*/"&"/' | paste -sd, -)
  version=$(cd "$OUT" && cat $(ls | sort) | sha256sum | cut -c1-16)
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|[\"./\",$files]|" web/page/service-worker.js >"$OUT/service-worker.js"
  echo "The page is in $OUT"
}

build_game() {
  mkdir -p build-web
  # The header-only JSON library, where the wasm build's include path finds it.
  mkdir -p "$PREFIX/include"
  rm -rf "$PREFIX/include/nlohmann"
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  stage_assets
  emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMARLO_WEB_PREFIX="$PREFIX" -DMARLO_WEB_ASSETS="$ROOT/build-web/assets" >/dev/null
  cmake --build build-web/wasm -j "$JOBS"
  assemble_site
}

main() {
  install_packages
  # Debian's compiler finds its JavaScript parser where Debian keeps Node modules.
  export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
  # A user who may not write Debian's compiler cache gets one of their own.
  if [ ! -w /usr/share/emscripten/cache ]; then export EM_CACHE=$CACHE/emcache; fi
  fetch_sources
  build_libs
  [ "${1:-}" = "--libs-only" ] && return
  build_game
}

main "$@"
