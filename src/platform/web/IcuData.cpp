/*
 * Sets ICU's process-wide data directory to the page's packed folder.
 */
#include "platform/web/IcuData.h"

#include <unicode/putil.h>

#include "platform/web/PageFolders.h"

namespace platform::web {

void IcuData::locate() {
    u_setDataDirectory(ICU_FOLDER);
}

}  // namespace platform::web
