#pragma once
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}
class DialogManager;
class GrowModel;
class SettingModel;

// The main screen's configuration menu: rename the animal, start over, music and effects on or
// off, the privacy policy, quit, or cancel. It opens with the play state at WAIT and leaves it at
// NONE, or hands it on to the naming panel, the start-over question or the quit dialog.
class ConfigMenu : public platform::Component {
public:
    static constexpr const char* BGM_ON = "BGM ON";
    static constexpr const char* BGM_OFF = "BGM OFF";
    static constexpr const char* SE_ON = "SE ON";
    static constexpr const char* SE_OFF = "SE OFF";
    static constexpr const char* PRIVACY = "Privacy Policy";
    static constexpr const char* PRIVACY_TITLE = "Do you want read Privacy Policy?";
    static constexpr const char* PRIVACY_MESSAGE = "Open : ";
    static constexpr const char* PRIVACY_PAGE = "policy.php?lang=";
    // Chance in percent of an interstitial after each choice.
    static constexpr int MENU_INTERSTITIAL = 50;

    platform::Ref<SettingModel> settingModel;  // the one on "Models/SettingModel"
    platform::Ref<GrowModel> growModel;
    platform::Ref<platform::SceneObject> canvas;  // the naming panel's parent
    std::string nameInputPanelTemplate;           // resource path of the naming panel

    void awake() override;

    // Opens the menu (the caller has set the play state to WAIT).
    void open();

    // The privacy-policy page on the game's server for a language name ("French").
    static std::string privacyPolicyUrl(const std::string& host, const std::string& languageName);

private:
    void _nameChange();
    void _reset();
    void _privacyPolicy();
    // What the menu showed, fixed when it opened.
    struct Labels {
        bool is_mute_bgm = false;
        bool is_mute_se = false;
        std::string bgm_str, se_str, privacy_str, quit_str;
    };

    Labels _labelsNow() const;
    void _onMenu(const Labels& labels, const std::string& name);
    void _onReset(const std::string& name);
    void _onPrivacy(const std::string& url, const std::string& name);
    DialogManager* _dialogs();
};
