# The browser build's libraries (emcmake): the wasm builds that scripts/web-build.sh made of SDL2,
# its libraries and SQLite, under the names the desktop's packages give them.
set(MARLO_WEB_PREFIX "" CACHE PATH "Where the wasm builds of SDL2, its libraries and SQLite are installed")
set(MARLO_WEB_ASSETS "" CACHE PATH "The staged assets, generated ones and the page's font included")
if(NOT MARLO_WEB_PREFIX OR NOT MARLO_WEB_ASSETS)
  message(FATAL_ERROR "The browser build is made by scripts/web-build.sh (MARLO_WEB_PREFIX, MARLO_WEB_ASSETS)")
endif()

# A fault stays in its component through exceptions: the browser's own exception handling keeps
# them cheap where nothing throws.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# A routine that hands over to another (symmetric transfer) is a tail call. Those are the only
# ones: LLVM 14 lets the caller's stack frame go before an optimised tail call that still
# points into it, so no other call becomes one.
add_compile_options(-mtail-call -fno-optimize-sibling-calls)
add_link_options(-mtail-call)
# Emscripten 3.1.6's C++ library lacks a few C++20 pieces the game uses: web/include fills them.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/include)
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/include/web_compat.h"
                    -Wno-deprecated-experimental-coroutine)

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION ${MARLO_WEB_PREFIX}/lib/libsqlite3.a
                                                 INTERFACE_INCLUDE_DIRECTORIES ${MARLO_WEB_PREFIX}/include)
# Header-only: web-build.sh copies the host's headers into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${MARLO_WEB_PREFIX}/include)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${MARLO_WEB_PREFIX}/include/SDL2)
foreach(lib IN ITEMS SDL2_mixer SDL2_ttf SDL2_image SDL2 freetype vorbisfile vorbis ogg)
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${MARLO_WEB_PREFIX}/lib/lib${lib}.a)
endforeach()
# The page links every library the desktop loads when first used.
add_library(PkgConfig::SDL2_CORE INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_CORE INTERFACE PkgConfig::SDL2)
add_library(PkgConfig::ICU STATIC IMPORTED)
set_target_properties(PkgConfig::ICU PROPERTIES IMPORTED_LOCATION ${MARLO_WEB_PREFIX}/lib/libicuuc.a
                                                INTERFACE_INCLUDE_DIRECTORIES ${MARLO_WEB_PREFIX}/include)
# The page has no threads (HTTP is the browser's), no fontconfig (it ships its font) and no curl.
add_library(Threads::Threads INTERFACE IMPORTED)
set(CURL_INCLUDE_DIRS "")

# What the page replaces: the desktop's processes and service-manager timers, curl, the folder
# lock, fontconfig; the desktop build leaves out the page's files in turn.
set(MARLO_PLATFORM_EXCLUDE
    "/src/platform/desktop/(CommandRunner|DesktopNotifications|NotifySend|ProcessRunner|UserTimerScheduler)\\.cpp$"
    "/src/platform/net/(CurlLibrary|HttpWorker)\\.cpp$" "/src/platform/store/DataFolderLock\\.cpp$"
    "/src/platform/sdl/(FontLocator|FontconfigLibrary)\\.cpp$")
