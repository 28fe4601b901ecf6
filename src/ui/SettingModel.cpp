/*
 * Keeps the stored mute flags, the copy in memory and the audio service in step. A setter writes
 * only the saved value, then _load() reads both back, applies them and notifies, the same path
 * that start() takes.
 */
#include "ui/SettingModel.h"

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"

namespace {

const char* boolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace

void SettingModel::start() {
    _load();
}

void SettingModel::_load() {
    // Only a stored 1 means muted; any other number counts as not muted.
    setting.is_mute_bgm = SaveWrapper::getInt(KeyDefine::SETTING_MUTE_BGM) == 1;
    setting.is_mute_se = SaveWrapper::getInt(KeyDefine::SETTING_MUTE_SE) == 1;
    context().log().info(std::string("_load:") + boolText(setting.is_mute_bgm));
    AudioControlService& audio = AudioControlService::Instance();
    audio.setIsMuteBgm(setting.is_mute_bgm);
    audio.setIsMuteSe(setting.is_mute_se);
    // Posted last, so an observer that reads the model finds both flags updated and the audio
    // service already told.
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::CHANGE_SETTING_MODEL);
}

// Every write of the saved state is committed at once: nothing is left to flush.
void SettingModel::setIsMuteBgm(bool is_mute) {
    context().log().info(std::string("setIsMuteBgm:") + boolText(is_mute));
    SaveWrapper::setInt(KeyDefine::SETTING_MUTE_BGM, is_mute ? 1 : 0);
    _load();
}

void SettingModel::setIsMuteSe(bool is_mute) {
    SaveWrapper::setInt(KeyDefine::SETTING_MUTE_SE, is_mute ? 1 : 0);
    _load();
}
