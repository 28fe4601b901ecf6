/*
 * Follows the two mute settings from the preference store through SettingModel to the audio
 * service and to listeners. The model reads the store as it starts, hands the values to the
 * service and announces them; a setter stores the new value and repeats that. Tests that need
 * stored values write them before start(), since the model loads them there.
 */
#include "ui/SettingModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "platform/store/PreferenceStore.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"
#include "support/TestContext.h"

namespace {

// Counts the announcements heard, so a test can tell one notification from two.
struct SettingWatcher : platform::Component {
    int heard = 0;
    void awake() override {
        observe(Notifications::CHANGE_SETTING_MODEL, &SettingWatcher::onChangeSettingModel);
    }
    void onChangeSettingModel(const platform::Notification&) { ++heard; }
};

class SettingModelTest : public ::testing::Test {
protected:
    SettingModel& start() {
        SettingModel& model = t.ctx().scene().create("Models").add<SettingModel>();
        // Added after the model and still hears its first announcement, so the model must not
        // announce while it is being added but in the frame below.
        watcher = &t.ctx().scene().create("Watcher").add<SettingWatcher>();
        t.frames(1);
        return model;
    }

    marlo::test::TestContext t;
    SettingWatcher* watcher = nullptr;
};

TEST_F(SettingModelTest, AFreshStoreMutesNothingAndTellsTheAudioServiceSo) {
    AudioControlService& audio = AudioControlService::Instance();
    // Begins muted, the opposite of the expected result, so the false values at the end have to
    // come from the model.
    audio.setIsMuteBgm(true);
    audio.setIsMuteSe(true);
    SettingModel& model = start();
    EXPECT_FALSE(model.setting.is_mute_bgm);
    EXPECT_FALSE(model.setting.is_mute_se);
    EXPECT_FALSE(audio.isMuteBgm());
    EXPECT_FALSE(audio.isMuteSe());
    EXPECT_EQ(watcher->heard, 1);
}

TEST_F(SettingModelTest, StoredSettingsAreAppliedAtTheStart) {
    SaveWrapper::setInt(KeyDefine::SETTING_MUTE_BGM, 1);
    SaveWrapper::setInt(KeyDefine::SETTING_MUTE_SE, 2);  // only 1 means muted
    SettingModel& model = start();
    EXPECT_TRUE(model.setting.is_mute_bgm);
    EXPECT_FALSE(model.setting.is_mute_se);
    EXPECT_TRUE(AudioControlService::Instance().isMuteBgm());
}

TEST_F(SettingModelTest, MutingMusicStoresAppliesAndAnnouncesIt) {
    SettingModel& model = start();
    // Empties the log of what the start wrote, so the first two lines taken later belong to the
    // setter.
    t.ctx().log().take();
    model.setIsMuteBgm(true);
    EXPECT_EQ(t.ctx().prefs().getInt("setting_mute_bgm_key"), 1);
    EXPECT_TRUE(model.setting.is_mute_bgm);
    EXPECT_TRUE(AudioControlService::Instance().isMuteBgm());
    // One from the start and one from the change.
    EXPECT_EQ(watcher->heard, 2);
    auto log = t.ctx().log().take();
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2),
              (std::vector<std::string>{"[INFO] setIsMuteBgm:True", "[INFO] _load:True"}));

    model.setIsMuteSe(true);
    model.setIsMuteBgm(false);
    EXPECT_EQ(t.ctx().prefs().getInt("setting_mute_bgm_key"), 0);
    EXPECT_EQ(t.ctx().prefs().getInt("setting_mute_se_key"), 1);
    EXPECT_TRUE(AudioControlService::Instance().isMuteSe());
    EXPECT_FALSE(AudioControlService::Instance().isMuteBgm());
}

// What was stored survives the app being killed.
TEST_F(SettingModelTest, ASettingIsThereAfterARelaunch) {
    start().setIsMuteBgm(true);
    // The first run's model and watcher end here; start() builds new ones that can know the
    // setting only from the data folder.
    t.relaunch();
    EXPECT_TRUE(start().setting.is_mute_bgm);
    EXPECT_TRUE(AudioControlService::Instance().isMuteBgm());
}

}  // namespace
