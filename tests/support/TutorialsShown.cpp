#include "support/TutorialsShown.h"

#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

namespace marlo::test {

void markTutorialsShown() {
    for (const std::string* flag :
         {&KeyDefine::TUTO_FIRST_BOOT, &KeyDefine::TUTO_FIRST_FULLNESS, &KeyDefine::TUTO_FIRST_CLEAN,
          &KeyDefine::TUTO_FIRST_POINT_GET, &KeyDefine::TUTO_FIRST_LAYOUT_MODE,
          &KeyDefine::TUTO_FIRST_GET_GOODS, &KeyDefine::TUTO_FIRST_LAYOUT_ITEM})
        SaveWrapper::setBool(*flag, true);
}

}  // namespace marlo::test
