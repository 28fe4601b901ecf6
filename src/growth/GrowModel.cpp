#include "growth/GrowModel.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowSizeCulc.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "ui/StringManager.h"

namespace {
constexpr int SECONDS_PER_DAY = 86400;
constexpr float NEARLY_FULL = 99;

nlohmann::json paramFields(const GrowModel::Param& p) {
    return {{"name", p.name},         {"days", p.days},         {"size", p.size},
            {"fullness", p.fullness}, {"cleaness", p.cleaness}, {"is_dead", p.is_dead}};
}
}  // namespace

void GrowModel::awake() {
    context().dumpFields().add("grow", {*this, [this](nlohmann::json& v) { v = paramFields(param); }});
}

void GrowModel::start() {
    DEFAULT_NAME = StringManager::Instance().get("DEFAULT_NAME");
    _updateParam();
}

void GrowModel::update() {
    _check_time += context().time().deltaTime();
    if (_check_time < UPDATE_TIME) return;
    // Reset rather than carried over: recomputations stay at least UPDATE_TIME apart.
    _check_time = 0;
    _updateParam();
}

void GrowModel::onApplicationPause(bool paused) {
    if (paused) return;
    _check_time = 0;
    _updateParam();
}

// The new animal lands whole or not at all: a kill halfway must not leave an old life with a new name.
void GrowModel::init() {
    SaveWrapper::transaction([this] {
        SaveWrapper::setString(KeyDefine::NAME_KEY, DEFAULT_NAME);
        // The getter applies the decay up to now, so 99.5 is kept and 40 becomes the default 70.
        if (_makeFullness() < NEARLY_FULL) _saveFullness(DEFAULT_FULLNESS);
        if (_makeCleaness() < NEARLY_FULL) _saveCleaness(DEFAULT_CLEANESS);
        SaveWrapper::setDate(KeyDefine::FIRST_GROW_DATE, DateUtil::getNow());
        // The next read of the life time starts it at now.
        SaveWrapper::deleteKey(KeyDefine::LIFETIME_KEY);
        _recompute();
    });
    _notify();
}

void GrowModel::setName(const std::string& s) {
    param.name = s;
    // Without the save, the next recompute would put the old name back into param.
    SaveWrapper::setString(KeyDefine::NAME_KEY, s);
    _notify();
}

// Saving also restarts the moment at now, so the decay counts on from the new value; is_dead is
// left for the next recompute.
void GrowModel::attachFullness(float attach) {
    param.fullness = std::clamp(param.fullness + attach, 0.0f, 100.0f);
    _saveFullness(param.fullness);
    _notify();
}

void GrowModel::attachClaeness(float attach) {
    param.cleaness = std::clamp(param.cleaness + attach, 0.0f, 100.0f);
    _saveCleaness(param.cleaness);
    _notify();
}

float GrowModel::getScale() {
    return _makeSize(_getLifeTime()) * SCALE_PER_SIZE;
}

float GrowModel::makeDiffSizeFromLastAndSave() {
    float last = SaveWrapper::getFloat(KeyDefine::SIZE_KEY);
    SaveWrapper::setFloat(KeyDefine::SIZE_KEY, param.size);
    return last > 0 ? param.size - last : 0;
}

int GrowModel::getLifeDays() {
    return _makeDays(_getLifeTime());
}

void GrowModel::_updateParam() {
    SaveWrapper::transaction([this] { _recompute(); });
    _notify();
}

// Fullness, cleanness and their shared moment belong together: saved apart, a kill between them
// would bring back a value from before the decay that the new moment already counts.
void GrowModel::_recompute() {
    std::string name = SaveWrapper::getString(KeyDefine::NAME_KEY, DEFAULT_NAME);
    float life_time = _getLifeTime();
    float size = _makeSize(life_time);
    float fullness = _makeFullness();
    float cleaness = _makeCleaness();

    param.name = name;
    param.days = _makeDays(life_time);
    param.size = size;
    param.fullness = fullness;
    param.cleaness = cleaness;
    // Must follow the assignments, since it judges param. Death itself is not stored: once both
    // values are above 0 again, the next recompute clears it.
    param.is_dead = _isDead();

    _saveFullness(param.fullness);
    _saveCleaness(param.cleaness);
}

float GrowModel::_getPassedSecFromKey(const std::string& key) {
    std::optional<DateTime> saved = SaveWrapper::getDate(key);
    // A missing moment starts counting now, so even a plain read such as getLifeDays can write to
    // the save.
    if (!saved) {
        SaveWrapper::setDate(key, DateUtil::getNow());
        return 0;
    }
    return static_cast<float>(DateUtil::getPassedTime(*saved));
}

float GrowModel::_getLifeTime() {
    return _getPassedSecFromKey(KeyDefine::LIFETIME_KEY);
}

// Counts from 1: up to 86399 seconds is day 1, and 86400 begins day 2.
int GrowModel::_makeDays(float life_time) {
    // Truncated through 64 bits: a moment saved far off (a wild clock) still gives a whole day count.
    return static_cast<int>(static_cast<int64_t>(life_time) / SECONDS_PER_DAY + 1);
}

// Stages that are over add their full share and later ones add 0. Day 55 gives 50 + 50 + 50 = 150,
// a scale of 0.45; from day 10000 on the size stays at 660.
float GrowModel::_makeSize(float life_time) const {
    float day = life_time / SECONDS_PER_DAY;
    float size = MIN_SIZE;
    size += GrowSizeCulc::getAttachSize(day, 0, 10, 50);
    size += GrowSizeCulc::getAttachSize(day, 10, 100, 100);
    size += GrowSizeCulc::getAttachSize(day, 100, 365, 250);
    size += GrowSizeCulc::getAttachSize(day, 365, 1000, 200);
    size += GrowSizeCulc::getAttachSize(day, 1000, 10000, 10);
    return size;
}

float GrowModel::_makeFullness() {
    return _makeDecayed(KeyDefine::FULLNESS_KEY, KeyDefine::FULLNESS_MODIFIED_KEY, DEFAULT_FULLNESS,
                        FULLNESS_BASE_TIME);
}

float GrowModel::_makeCleaness() {
    return _makeDecayed(KeyDefine::CLEANESS_KEY, KeyDefine::CLEANESS_MODIFIED_KEY, DEFAULT_CLEANESS,
                        CLEANESS_BASE_TIME);
}

float GrowModel::_makeDecayed(const std::string& key, const std::string& modified_key, float default_value,
                              int base_time) {
    // A value that cannot be read (of another kind, or out of range) counts as never saved, not
    // as 0: a fullness of -1 is no death.
    std::optional<float> last = SaveWrapper::findFloatIn(key, 0, 100);
    if (!last) {
        _saveWithMoment(key, modified_key, default_value);
        last = default_value;
    }
    float rate = 100.0f / static_cast<float>(base_time);
    return std::clamp(*last - rate * _getPassedSecFromKey(modified_key), 0.0f, 100.0f);
}

bool GrowModel::_isDead() const {
    return param.fullness <= 0 || param.cleaness <= 0;
}

void GrowModel::_saveFullness(float value) {
    _saveWithMoment(KeyDefine::FULLNESS_KEY, KeyDefine::FULLNESS_MODIFIED_KEY, value);
}

void GrowModel::_saveCleaness(float value) {
    _saveWithMoment(KeyDefine::CLEANESS_KEY, KeyDefine::CLEANESS_MODIFIED_KEY, value);
}

// Value and moment change together: 45 saved beside a moment one day old would lose that day's 25
// again and read 20.
void GrowModel::_saveWithMoment(const std::string& key, const std::string& modified_key, float value) {
    SaveWrapper::transaction([&] {
        SaveWrapper::setFloat(key, value);
        SaveWrapper::setDate(modified_key, DateUtil::getNow());
    });
}

void GrowModel::_notify() {
    if (PlayState::state() != PlayState::STATE::NONE) return;
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::GROW);
}
