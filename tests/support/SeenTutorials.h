#pragma once
#include <string>
#include <vector>

#include "save/KeyDefine.h"

namespace marlo::test {

// The first-time explanations a returning player has seen; with them stored as true no tutorial
// dialog comes between a test's steps.
inline std::vector<std::string> seenTutorials() {
    return {KeyDefine::TUTO_FIRST_BOOT, KeyDefine::TUTO_FIRST_POINT_GET, KeyDefine::TUTO_FIRST_LAYOUT_MODE,
            KeyDefine::TUTO_FIRST_GET_GOODS, KeyDefine::TUTO_FIRST_LAYOUT_ITEM};
}

}  // namespace marlo::test
