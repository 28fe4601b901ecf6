/*
 * Keeps the point balance in the save, with a copy in param.point. A change is worked out from the
 * copy, written by _store and read back by _refresh, which also announces it. The first read
 * happens in start; until then the copy is 0, whatever is saved.
 */
#include "points/PointModel.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"

void PointModel::awake() {
    context().dumpFields().add("point", {*this, [this](nlohmann::json& v) { v = param.point; }});
}

void PointModel::start() {
    _refresh();
}

void PointModel::increasePoint(int value) {
    if (_isRefused(value)) return;
    AudioControlService::Instance().playSe("one23", 1);
    // Compares with the room left before adding, because signed overflow is undefined: at INT_MAX
    // - 3, a gain of 5 exceeds the room of 3 and stores INT_MAX.
    _store(value > INT_MAX - param.point ? INT_MAX : param.point + value);
    // Posted before _refresh, so param.point still holds the balance from before the gain.
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::GAIN_POINT);
    _refresh();
}

void PointModel::decreasePoint(int value) {
    if (_isRefused(value)) return;
    _store(param.point < INT_MIN + value ? INT_MIN : param.point - value);
    _refresh();
}

bool PointModel::canBuy(int price) const {
    return param.point >= price;
}

bool PointModel::_isRefused(int value) {
    if (value >= 0) return false;
    context().log().error("value must be plus");
    return true;
}

void PointModel::_store(int point) {
    SaveWrapper::setInt(KeyDefine::POINT_KEY, point);
}

void PointModel::_refresh() {
    SaveWrapper::setDefaultInt(KeyDefine::POINT_KEY, DEFAULT_POINT);
    param.point = SaveWrapper::getInt(KeyDefine::POINT_KEY);
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::CHANGE_POINT);
}
