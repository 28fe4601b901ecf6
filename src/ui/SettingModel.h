#pragma once
#include "platform/core/Component.h"

// The player's two sound settings, kept in the saved state and applied to the audio service.
class SettingModel : public platform::Component {
public:
    static constexpr const char* OBJECT_PATH = "Models/SettingModel";

    struct Setting {
        bool is_mute_bgm = false;
        bool is_mute_se = false;
    };

    Setting setting;

    void start() override;

    void setIsMuteBgm(bool is_mute);
    void setIsMuteSe(bool is_mute);
    // Reads both settings, applies them and posts "onChangeSettingModel".
    void _load();
};
