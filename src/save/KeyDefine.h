#pragma once
#include <string>

// The keys of the saved state. Two names share one stored key: they are bound to the same text
// so that they cannot drift apart.
class KeyDefine {
public:
    static inline const std::string IS_FIRST_BOOT{"is_first_boot_key"};
    static inline const std::string IS_FIRST_GROW{"is_first_grow_key"};
    static inline const std::string BOOT_COUNT{"boot_count_key"};
    static inline const std::string SETTING_MUTE_BGM{"setting_mute_bgm_key"};
    static inline const std::string SETTING_MUTE_SE{"setting_mute_se_key"};

    static inline const std::string LIFETIME_KEY{"grow_lifetime_key"};
    static inline const std::string NAME_KEY{"grow_name_key"};
    static inline const std::string FULLNESS_KEY{"grow_fullness_key"};
    static inline const std::string CLEANESS_KEY{"grow_cleaness_key"};
    static inline const std::string FULLNESS_MODIFIED_KEY{"grow_fullness_modified_key"};
    // Fullness and cleanness share one modification moment.
    static inline const std::string& CLEANESS_MODIFIED_KEY = FULLNESS_MODIFIED_KEY;
    static inline const std::string SIZE_KEY{"grow_size_key"};

    static inline const std::string POINT_KEY{"point_key"};

    static inline const std::string FIRST_BOOT_DATE{"first_boot_date_key"};
    static inline const std::string FIRST_GROW_DATE{"first_grow_date_key"};
    static inline const std::string LAST_SAVE_DATE{"last_save_date_key"};
    static inline const std::string LAST_REWARD_VIDEO_DATE{"last_reward_video_date_key"};
    static inline const std::string LAST_REAWRD_SHARE_DATE{"last_reward_share_date_key"};

    static inline const std::string TUTO_FIRST_BOOT{"tuto_first_boot"};
    static inline const std::string TUTO_FIRST_FULLNESS{"tuto_first_fullness"};
    static inline const std::string TUTO_FIRST_CLEAN{"tuto_first_clean"};
    static inline const std::string TUTO_FIRST_POINT_GET{"tuto_point_get"};
    static inline const std::string TUTO_FIRST_LAYOUT_MODE{"tuto_first_layout_mode"};
    static inline const std::string TUTO_FIRST_GET_GOODS{"tuto_first_get_goods"};
    static inline const std::string TUTO_FIRST_LAYOUT_ITEM{"tuto_first_layout_item"};

    // Not stored: an analytics event name.
    static inline const std::string BONUS_ANIMAL_TAP_COUNT{"bonus_animal_tap_count"};
    static inline const std::string LAST_TREASURE_VIDEO_DATE{"last_treasure_video_date_key"};

    static inline const std::string REWARD_REVIEW_POINT_01{"reward_review_point_01"};
    // The review screen's name for the accepted review offer.
    static inline const std::string& HAS_REVIEW_KEY = REWARD_REVIEW_POINT_01;

    // Prefixes: the full key appends a notice id, an item master id or a supply master id.
    static inline const std::string SERVER_NOTICE_ID_{"server_notice_id_"};
    static inline const std::string BUCKUP_LAYOUT_COUNT_ID_{"buckup_layout_count_id_"};
    static inline const std::string SUPPLY_MASTER_ID_{"supply_master_id_"};

    static inline const std::string USER_ITEM_DB{"user_item_db"};
};
