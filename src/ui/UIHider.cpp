/*
 * Deactivates its object on awake if the flag for the running platform is set.
 */
#include "ui/UIHider.h"

#include "core/GameUtil.h"
#include "platform/core/SceneObject.h"

namespace Pelk {

void UIHider::awake() {
    if ((hideIOS && GameUtil::isIOS()) || (hideAndroid && GameUtil::isAndroid())) object().setActive(false);
}

}  // namespace Pelk
