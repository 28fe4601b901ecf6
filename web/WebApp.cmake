# The page: the game with the driver, as marlo.js, marlo.wasm and marlo.data (the assets).
# The desktop's app without its entry, its window loop and what reaches into the desktop's
# session (reminders by the service manager, the running-game check, the installed assets).
file(GLOB APP_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp)
list(FILTER APP_SRC EXCLUDE REGEX "/src/app/(main|AssetFolder|DesktopLoop|DesktopReminders|AlreadyRunning)\\.cpp$")
file(GLOB WEB_APP_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
add_executable(marlo ${APP_SRC} ${WEB_APP_SRC})
set_target_properties(marlo PROPERTIES SUFFIX ".js")
target_link_libraries(marlo PRIVATE marlo_game marlo_platform_sdl marlo_platform_null)
file(GLOB_RECURSE MARLO_WEB_ASSET_FILES CONFIGURE_DEPENDS ${MARLO_WEB_ASSETS}/*)
set(web_page ${CMAKE_SOURCE_DIR}/web/page)
set_property(TARGET marlo APPEND PROPERTY LINK_DEPENDS ${web_page}/pre.js ${MARLO_WEB_ASSET_FILES})
target_link_options(marlo PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=[FS,ccall,UTF8ToString]" "-sEXPORTED_FUNCTIONS=[_main,_marlo_script,_free]"
  # SDL's audio and events call these from its own JavaScript.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/library-functions.json
  -sMIN_WEBGL_VERSION=2 -lidbfs.js
  --pre-js ${web_page}/pre.js
  --preload-file ${MARLO_WEB_ASSETS}@/assets)
