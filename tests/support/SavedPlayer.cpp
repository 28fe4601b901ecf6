/*
 * Fills a run's preference file before its game starts, with points, items and the tutorials
 * marked as seen, so that the script begins without them.
 */
#include "support/SavedPlayer.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "support/SeenTutorials.h"

namespace marlo::test {

void savePlayer(const DriverRun& run, int points, const std::vector<UserItem>& items) {
    platform::Log log;
    log.setEcho(false);
    platform::PreferenceStore prefs(run.dataDir() / "prefs.db", log);
    prefs.setInt(KeyDefine::POINT_KEY, points);
    // Written with the game's own serializer, so the form is the save code's.
    prefs.setString(KeyDefine::USER_ITEM_DB, SaveWrapper::serialize(items));
    for (const std::string& key : seenTutorials())
        prefs.setInt(key, 1);
}

}  // namespace marlo::test
