/*
 * Draws a panel of text rows and buttons and keeps it in step with the sound player. Every update
 * either refreshes the panel or, with debug mode off or no player, takes it down. The object tree
 * is built only when there is none or the count of clips has changed, while the label texts are
 * rewritten on each refresh. Building and refreshing meet in texts_, whose order both must keep:
 * the three settings first, then one label per clip in map order.
 */
#include "services/AudioControllerOverlay.h"

#include <cstdio>
#include <utility>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayout.h"
#include "services/AudioController.h"

using platform::AudioClip;
using platform::Ref;
using platform::SceneObject;

namespace {

constexpr float ROW_HEIGHT = 34;
constexpr float FONT_SIZE = 20;

SceneObject& uiObject(SceneObject& parent, const std::string& name, float height = ROW_HEIGHT) {
    SceneObject& obj = parent.scene().create(name, &parent);
    obj.add<platform::RectTransform>();
    obj.add<platform::LayoutElement>([&](platform::LayoutElement& e) { e.preferredHeight = height; });
    return obj;
}

// Labels don't take part in raycasts, so a press on a caption reaches the button beneath it.
platform::Text& addText(SceneObject& obj, std::string text) {
    return obj.add<platform::Text>([&](platform::Text& t) {
        t.text = std::move(text);
        t.fontSize = FONT_SIZE;
        t.wrap = false;
        t.raycastTarget = false;
    });
}

void addButton(SceneObject& parent, const std::string& caption, platform::Callback<> action) {
    SceneObject& obj = uiObject(parent, caption);
    obj.add<platform::Image>([](platform::Image& img) {
        img.color = platform::Color::hex(0x4a6078);
        img.cornerRadius = 6;
    });
    obj.add<platform::Button>().onClick.add({obj, [action = std::move(action)](SceneObject&) { action(); }});
    SceneObject& label = parent.scene().create("Text", &obj);
    label.add<platform::RectTransform>().stretch();
    addText(label, caption).hAlign = platform::DrawItem::Align::Center;
}

// snprintf cuts off what doesn't fit in the buffer, so a huge value is shortened, not written past
// the end. 0.5 gives "0.50".
std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

void AudioControllerOverlay::update() {
    if (controller && controller->DebugMode) {
        _show(*controller);
    } else if (SceneObject* overlay = overlay_.get()) {
        context().scene().destroy(*overlay);
        overlay_.reset();
    }
}

void AudioControllerOverlay::_show(AudioController& player) {
    // _refresh walks the map and texts_ side by side, so the counts must agree before it runs.
    // With 2 clips texts_ holds 5 entries; a third clip makes 2 differ from 3, and the rebuild
    // gives 6.
    if (!overlay_ || clips_ != player.AudioClipDict.size()) _build(player);
    _refresh(player);
}

void AudioControllerOverlay::_build(AudioController& player) {
    if (SceneObject* old = overlay_.get()) context().scene().destroy(*old);
    SceneObject& root = context().scene().create("AudioControllerOverlay", &object());
    root.add<platform::Canvas>([](platform::Canvas& c) { c.sortOrder = 30000; });
    overlay_ = Ref<SceneObject>(&root);
    clips_ = player.AudioClipDict.size();
    // The old entries refer to labels of the destroyed panel, and _refresh counts its slots from
    // 0.
    texts_.clear();

    SceneObject& panel = context().scene().create("Panel", &root);
    panel.add<platform::RectTransform>([](platform::RectTransform& rt) {
        rt.setAnchor({0, 1});
        rt.pivot = {0, 1};
        rt.anchoredPosition = {10, -10};
        rt.sizeDelta = {420, 0};
    });
    panel.add<platform::Image>([](platform::Image& img) { img.color = platform::Color(0, 0, 0, 0.7f); });
    panel.add<platform::VerticalLayout>([](platform::VerticalLayout& v) {
        v.padding = {10, 10, 10, 10};
        v.spacing = 4;
        v.fitHeight = true;
    });
    for (const char* setting : {"TargetVolume", "TimeToFade", "CrossFadeRatio"})
        texts_.emplace_back(&addText(uiObject(panel, setting), ""));
    // This notice stays out of texts_, so it shifts no slot; the first clip loaded changes the
    // count, and the rebuild drops it.
    if (player.AudioClipDict.empty()) addText(uiObject(panel, "NoClips"), "Audio clips not found.");
    for (const auto& [name, clip] : player.AudioClipDict) {
        SceneObject& row = uiObject(panel, name);
        SceneObject& label = context().scene().create("Name", &row);
        label.add<platform::RectTransform>().stretch({0, 0}, {90, 0});
        texts_.emplace_back(&addText(label, ""));
        SceneObject& play = context().scene().create("Buttons", &row);
        play.add<platform::RectTransform>().stretch({320, 0}, {0, 0});
        play.add<platform::VerticalLayout>();
        // The name is copied into the action, so the button doesn't depend on the loop's binding.
        addButton(play, "Play", {player, [&player, name = name] { player.PlayBgm(name); }});
    }
    addButton(panel, "Stop", {player, [&player] { player.StopBgm(); }});
    addButton(panel, "Stop Immediately", {player, [&player] { player.StopBgmImmediately(); }});
}

void AudioControllerOverlay::_refresh(const AudioController& player) {
    texts_[0]->text = "Target Volume : " + twoDecimals(player.TargetVolume);
    texts_[1]->text = "Time to Fade : " + twoDecimals(player.TimeToFade);
    texts_[2]->text = "Crossfade Ratio : " + twoDecimals(player.CrossFadeRatio);
    const AudioClip* playing = player.CurrentAudioSource ? player.CurrentAudioSource->clip : nullptr;
    // Slots 0 to 2 are the settings, so two clips use slots 3 and 4.
    size_t i = 3;
    for (const auto& [name, clip] : player.AudioClipDict)
        texts_[i++]->text = std::string("[") + (clip == playing ? "X" : "_") + "] " + name;
}
