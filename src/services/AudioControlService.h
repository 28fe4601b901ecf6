#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/core/Ref.h"
#include "services/AudioController.h"
#include "services/SeName.h"

// The one way the game makes sound: a music player and an effect player, muted separately.
class AudioControlService : public Brell::SingletonMonoBehaviour<AudioControlService> {
public:
    platform::Ref<AudioController> bgmController;
    platform::Ref<AudioController> seController;

    // Only a name of the game's sound table compiles (SeName).
    void playSe(SeName s, float volume);
    // While music is muted these make the track current without being heard.
    void PlayBgmCrossFade(const std::string& s);
    void playBgm(const std::string& s);
    void stopBgm();
    void setIsMuteBgm(bool is_mute);
    void setIsMuteSe(bool is_mute);

    // What the dump reports.
    // Effects started since the last call, oldest first.
    std::vector<std::string> takePlayedSe();
    // The current music track; none when silent.
    std::optional<std::string> currentBgm() const;
    bool isMuteBgm() const;
    bool isMuteSe() const;

    void awake() override;
    void onDestroy() override;

private:
    void _addDumpFields();
};
