/*
 * Pins the stored text of the listed preference keys, because a value saved under one text cannot
 * be found under another. It also pins two pairs of names that share a single key.
 */
#include "save/KeyDefine.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyDefineTest, StoredKeysAreExact) {
    // The texts can't be derived from the names: TUTO_FIRST_POINT_GET is stored as tuto_point_get,
    // and spellings such as buckup and cleaness are part of the key. Tidying one would cut
    // existing saves off from their values. A text with a trailing underscore can serve as a
    // prefix, as when the save tests append 12 to BUCKUP_LAYOUT_COUNT_ID_.
    const std::pair<const std::string&, const char*> keys[] = {
        {KeyDefine::IS_FIRST_BOOT, "is_first_boot_key"},
        {KeyDefine::IS_FIRST_GROW, "is_first_grow_key"},
        {KeyDefine::BOOT_COUNT, "boot_count_key"},
        {KeyDefine::SETTING_MUTE_BGM, "setting_mute_bgm_key"},
        {KeyDefine::SETTING_MUTE_SE, "setting_mute_se_key"},
        {KeyDefine::LIFETIME_KEY, "grow_lifetime_key"},
        {KeyDefine::NAME_KEY, "grow_name_key"},
        {KeyDefine::FULLNESS_KEY, "grow_fullness_key"},
        {KeyDefine::CLEANESS_KEY, "grow_cleaness_key"},
        {KeyDefine::FULLNESS_MODIFIED_KEY, "grow_fullness_modified_key"},
        {KeyDefine::CLEANESS_MODIFIED_KEY, "grow_fullness_modified_key"},
        {KeyDefine::SIZE_KEY, "grow_size_key"},
        {KeyDefine::POINT_KEY, "point_key"},
        {KeyDefine::FIRST_BOOT_DATE, "first_boot_date_key"},
        {KeyDefine::FIRST_GROW_DATE, "first_grow_date_key"},
        {KeyDefine::LAST_SAVE_DATE, "last_save_date_key"},
        {KeyDefine::LAST_REWARD_VIDEO_DATE, "last_reward_video_date_key"},
        {KeyDefine::LAST_REAWRD_SHARE_DATE, "last_reward_share_date_key"},
        {KeyDefine::TUTO_FIRST_BOOT, "tuto_first_boot"},
        {KeyDefine::TUTO_FIRST_FULLNESS, "tuto_first_fullness"},
        {KeyDefine::TUTO_FIRST_CLEAN, "tuto_first_clean"},
        {KeyDefine::TUTO_FIRST_POINT_GET, "tuto_point_get"},
        {KeyDefine::TUTO_FIRST_LAYOUT_MODE, "tuto_first_layout_mode"},
        {KeyDefine::TUTO_FIRST_GET_GOODS, "tuto_first_get_goods"},
        {KeyDefine::TUTO_FIRST_LAYOUT_ITEM, "tuto_first_layout_item"},
        {KeyDefine::BONUS_ANIMAL_TAP_COUNT, "bonus_animal_tap_count"},
        {KeyDefine::LAST_TREASURE_VIDEO_DATE, "last_treasure_video_date_key"},
        {KeyDefine::REWARD_REVIEW_POINT_01, "reward_review_point_01"},
        {KeyDefine::HAS_REVIEW_KEY, "reward_review_point_01"},
        {KeyDefine::SERVER_NOTICE_ID_, "server_notice_id_"},
        {KeyDefine::BUCKUP_LAYOUT_COUNT_ID_, "buckup_layout_count_id_"},
        {KeyDefine::SUPPLY_MASTER_ID_, "supply_master_id_"},
        {KeyDefine::USER_ITEM_DB, "user_item_db"},
    };
    for (const auto& [key, text] : keys)
        EXPECT_EQ(key, text);
    // Comparing addresses asks for more than equal text: each pair must be one object under two
    // names. A date written as the cleaness change is therefore also read as the fullness change,
    // and setting either review name sets the other.
    EXPECT_EQ(&KeyDefine::CLEANESS_MODIFIED_KEY, &KeyDefine::FULLNESS_MODIFIED_KEY);
    EXPECT_EQ(&KeyDefine::HAS_REVIEW_KEY, &KeyDefine::REWARD_REVIEW_POINT_01);
}

}  // namespace
