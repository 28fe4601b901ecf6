/*
 * Marks the first-time tutorials as seen, either directly through SaveWrapper or as text rows such
 * as ('key', 1), ('key', 0). Both walk the same FLAGS list.
 */
#include "support/TutorialsShown.h"

#include <array>

#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

namespace marlo::test {

namespace {
const std::array<const std::string*, 7> FLAGS = {
    &KeyDefine::TUTO_FIRST_BOOT,       &KeyDefine::TUTO_FIRST_FULLNESS,    &KeyDefine::TUTO_FIRST_CLEAN,
    &KeyDefine::TUTO_FIRST_POINT_GET,  &KeyDefine::TUTO_FIRST_LAYOUT_MODE, &KeyDefine::TUTO_FIRST_GET_GOODS,
    &KeyDefine::TUTO_FIRST_LAYOUT_ITEM};
}  // namespace

void markTutorialsShown() {
    for (const std::string* flag : FLAGS)
        SaveWrapper::setBool(*flag, true);
}

std::string tutorialsShownRows(bool firstGoods) {
    std::string rows;
    for (const std::string* flag : FLAGS) {
        // Compares addresses, not text: FLAGS points at the KeyDefine strings themselves.
        bool shown = flag != &KeyDefine::TUTO_FIRST_GET_GOODS || firstGoods;
        rows += (rows.empty() ? "('" : ", ('") + *flag + "', " + (shown ? "1" : "0") + ")";
    }
    return rows;
}

}  // namespace marlo::test
