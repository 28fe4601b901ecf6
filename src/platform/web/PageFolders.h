#pragma once

namespace platform::web {

// Where the page keeps things in its file system: the assets come packed with it (read-only,
// in memory), the data folder is mirrored into the browser's IndexedDB.
inline constexpr const char* ASSETS_FOLDER = "/assets";
inline constexpr const char* DATA_FOLDER = "/data";
// The page's own font, subset to the characters the game's tables use.
inline constexpr const char* FONT_FILE = "/assets/Fonts/rounded.ttf";
// ICU's data file (icudt72l.dat).
inline constexpr const char* ICU_FOLDER = "/assets/icu";

}  // namespace platform::web
