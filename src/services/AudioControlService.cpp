/*
 * Puts music and effects behind one singleton by giving each an AudioController of its own, so
 * that muting one leaves the other alone. Calls pass straight to the player concerned, except that
 * starting music takes another path while it is muted. The players are created in awake, so
 * nothing else here may be called before it.
 */
#include "services/AudioControlService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"

void AudioControlService::awake() {
    SingletonMonoBehaviour::awake();
    // Each player is a scene object of its own and not a child of this one, so it has to be kept
    // and destroyed explicitly.
    bgmController = platform::Ref<AudioController>(&AudioController::createInstance());
    seController = platform::Ref<AudioController>(&AudioController::createInstance());
    // The players go wherever the facade goes.
    platform::Scene& scene = context().scene();
    if (scene.keptAcrossScenes(object())) {
        scene.keepAcrossScenes(bgmController->object());
        scene.keepAcrossScenes(seController->object());
    }
    // A second facade would take the game's own one's place in the dump.
    if (&Instance() == this) _addDumpFields();
}

void AudioControlService::_addDumpFields() {
    platform::DumpFields& dump = context().dumpFields();
    dump.add("bgm", {*this, [this](nlohmann::json& v) {
                         v = {{"track", currentBgm()}, {"muted", isMuteBgm()}};
                     }});
    dump.add("se_muted", {*this, [this](nlohmann::json& v) { v = isMuteSe(); }});
    // Reading empties the list, so a dump holds only the effects since the one before, and any
    // other caller of takePlayedSe takes them away from it.
    dump.add("sounds", {*this, [this](nlohmann::json& v) { v = takePlayedSe(); }});
}

void AudioControlService::onDestroy() {
    for (AudioController* player : {bgmController.get(), seController.get()}) {
        if (player) context().scene().destroy(player->object());
    }
}

void AudioControlService::playSe(SeName s, float volume) {
    seController->PlaySe(s, volume);
}

// The controller ignores a cross-fade while muted. SetBgmClip starts the track at volume 0
// instead, so that unmuting brings up the right one.
void AudioControlService::PlayBgmCrossFade(const std::string& s) {
    if (bgmController->IsMuteMode()) {
        bgmController->SetBgmClip(s);
    } else {
        bgmController->PlayBgmCrossFade(s);
    }
}

// PlayBgm too would start nothing while muted, hence the same detour.
void AudioControlService::playBgm(const std::string& s) {
    if (bgmController->IsMuteMode()) {
        bgmController->SetBgmClip(s);
    } else {
        bgmController->PlayBgm(s);
    }
}

void AudioControlService::stopBgm() {
    bgmController->StopBgm();
}

// Muted music plays on silently and is heard again from the point it has reached.
void AudioControlService::setIsMuteBgm(bool is_mute) {
    bgmController->SetMuteMode(is_mute);
}

void AudioControlService::setIsMuteSe(bool is_mute) {
    seController->SetMuteMode(is_mute);
}

std::vector<std::string> AudioControlService::takePlayedSe() {
    return seController->takePlayedSe();
}

std::optional<std::string> AudioControlService::currentBgm() const {
    return bgmController->currentBgmName();
}

bool AudioControlService::isMuteBgm() const {
    return bgmController->IsMuteMode();
}

bool AudioControlService::isMuteSe() const {
    return seController->IsMuteMode();
}
