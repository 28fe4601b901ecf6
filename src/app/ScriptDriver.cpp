/*
 * Plays parsed commands against a game session, in steps of game time rather than real time. run()
 * calls each command's handler through its table entry; the handler feeds input or calls the game,
 * and where the game must react it runs frames of the fixed length dt_. A handler returns none for
 * success or a reason, which ends the script. Results leave as JSON lines through print(). The
 * session keeps its state from one command to the next, so the order of a script matters.
 */
#include "app/ScriptDriver.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/JsonLine.h"
#include "app/SignalStop.h"
#include "platform/backend/Backend.h"
#include "platform/core/DumpFields.h"
#include "platform/input/KeyNames.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Clipboard.h"
#include "platform/store/PreferenceStore.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "ui/DialogManager.h"

namespace marlo {

using nlohmann::json;
using platform::Vector3;

ScriptDriver::ScriptDriver(GameSession& session, int fps, std::ostream& out)
    : session_(session), fps_(fps), dt_(1.0f / fps), out_(out) {}

int ScriptDriver::run(const std::vector<ScriptCommand>& commands) {
    for (const auto& c : commands) {
        // The game has ended: what is left of the script has nothing to run against.
        if (quitting()) break;
        if (auto error = c.command->run(*this, c)) {
            print(json{{"error", *error}, {"line", c.line}});
            return 1;
        }
        // Looked at after the command, since frames() ends early on a signal without returning an
        // error. SIGTERM, 15, gives status 143.
        if (int signal = SignalStop::caught()) {
            print(json{{"error", std::string("stopped by ") + SignalStop::name(signal)}, {"line", c.line}});
            return 128 + signal;
        }
    }
    // Asked again after the loop, so that a quit during the last command is reported too.
    if (quitting()) {
        session_.leave();
        print(json{{"quit", true}});
    }
    return 0;
}

bool ScriptDriver::quitting() {
    return session_.ctx().device().quitRequested();
}

ScriptDriver::Result ScriptDriver::print(const json& line) {
    out_ << JsonLine::of(line) << '\n';
    out_.flush();
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::frames(long n) {
    // As in the window, no frame runs once the game has quit; a signal ends them early too, and
    // run() then stops the script.
    for (long i = 0; i < n && !quitting() && !SignalStop::caught(); ++i)
        session_.frame(dt_);
    return std::nullopt;
}

json ScriptDriver::state() {
    platform::Context& ctx = session_.ctx();
    // The fields assigned below replace a registered one of the same name; emplace, used for the
    // sound fields, leaves a registered one as it is.
    json out = ctx.dumpFields().build();
    out["time"] = ctx.time().time();
    out["frame"] = ctx.time().frameCount();
    out["opened_urls"] = ctx.device().takeOpenedURLs();
    // Until something has made a sound: silence, nothing muted.
    out.emplace("bgm", json{{"track", nullptr}, {"muted", false}});
    out.emplace("se_muted", false);
    out.emplace("sounds", json::array());
    return out;
}

namespace {

std::optional<platform::Vector2> toScreen(platform::Context& ctx, Vector3 world) {
    platform::Camera* camera = platform::Camera::main(ctx);
    if (!camera) return std::nullopt;
    return camera->worldToScreenPoint(world);
}

json prefsEntry(platform::PreferenceStore& prefs, const std::string& key) {
    return {{"key", key},
            {"has", prefs.hasKey(key)},
            {"int", prefs.getInt(key)},
            {"float", prefs.getFloat(key)},
            {"string", prefs.getString(key)}};
}

// A day of game time: longer runs go in steps, so that a script cannot run for years.
constexpr ArgRange SECONDS_OF_PLAY{0, 86400};
constexpr ArgRange FRAMES{0, 86400 * 60};
// Longer than the whole calendar (years 1 to 9999): the clock saturates at its ends.
constexpr ArgRange CLOCK_MOVE{-4e11, 4e11};
// World units: far beyond the tank, still well inside what a float holds on screen.
constexpr ArgRange WORLD{-1000, 1000};
constexpr ArgRange DRAG_TIME{0, 600};

// A key name no key has would hold nothing.
DriverCommand::Result knownKey(const ScriptCommand& c) {
    // Runs while the script is parsed, after the argument count was checked, so args[0] exists.
    if (platform::KeyNames::chord(c.args[0]).empty()) return "unknown key: " + c.args[0];
    return std::nullopt;
}

// A text that is not UTF-8 would be saved as a name.
DriverCommand::Result utf8Text(const ScriptCommand& c) {
    // For paste this sees the text before its escapes are read; unescape() swaps ASCII for ASCII,
    // so valid text stays valid.
    if (!platform::utf8::valid(c.args[0])) return "not UTF-8 text for " + c.name;
    return std::nullopt;
}

}  // namespace

std::span<const DriverCommand> ScriptDriver::commands() {
    using D = ScriptDriver;
    using C = const ScriptCommand&;
    // Static, because each parsed command keeps a pointer to its entry. An entry holds the name,
    // the least and most arguments, the ranges of the leading numbers, an extra check and the
    // handler; drag takes 4 or 5, its time being optional.
    static const std::vector<DriverCommand> table = {
        {"advance", 1, 1, {SECONDS_OF_PLAY}, nullptr, [](D& d, C c) { return d.advance(c.numbers[0]); }},
        {"frames", 1, 1, {FRAMES}, nullptr, [](D& d, C c) { return d.frames(std::lround(c.numbers[0])); }},
        {"clock", 1, 1, {CLOCK_MOVE}, nullptr, [](D& d, C c) { return d.moveClock(c.numbers[0]); }},
        {"pause", 0, 0, {}, nullptr, [](D& d, C) { return d.setPaused(true); }},
        {"resume", 0, 0, {}, nullptr, [](D& d, C) { return d.setPaused(false); }},
        {"relaunch", 0, 0, {}, nullptr, [](D& d, C) { return d.relaunch(); }},
        {"press", 1, 1, {}, nullptr, [](D& d, C c) { return d.press(c.args[0]); }},
        {"dialog", 1, 1, {}, nullptr, [](D& d, C c) { return d.dialog(c.args[0]); }},
        {"tap", 2, 2, {WORLD, WORLD}, nullptr, [](D& d, C c) { return d.tap(c); }},
        {"tapobj", 1, 1, {}, nullptr, [](D& d, C c) { return d.tapObject(c.args[0]); }},
        {"drag", 4, 5, {WORLD, WORLD, WORLD, WORLD, DRAG_TIME}, nullptr, [](D& d, C c) { return d.drag(c); }},
        {"key", 1, 1, {}, knownKey, [](D& d, C c) { return d.key(c.args[0]); }},
        {"type", 1, 1, {}, utf8Text, [](D& d, C c) { return d.type(c.args[0]); }},
        {"paste", 1, 1, {}, utf8Text, [](D& d, C c) { return d.paste(c.args[0]); }},
        {"dump", 0, 0, {}, nullptr, [](D& d, C) { return d.print(d.state()); }},
        {"prefs", 1, 1, {}, nullptr, [](D& d, C c) { return d.prefs(c.args[0]); }},
        {"log", 0, 0, {}, nullptr, [](D& d, C) { return d.log(); }},
        {"screenshot", 1, 1, {}, nullptr, [](D& d, C c) { return d.screenshot(c.args[0]); }},
    };
    return table;
}

ScriptDriver::Result ScriptDriver::advance(double seconds) {
    // Rounds up to whole frames: 0.01 s at 60 fps is 0.6, so one frame. The small subtraction
    // absorbs floating-point error: 1.1 * 50 comes out a hair above 55 and would otherwise run 56
    // frames.
    return frames(static_cast<long>(std::ceil(seconds * fps_ - 1e-6)));
}

ScriptDriver::Result ScriptDriver::moveClock(double seconds) {
    session_.ctx().clock().advance(seconds);
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::setPaused(bool paused) {
    session_.ctx().setPaused(paused);
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::relaunch() {
    session_.relaunch(dt_);
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::prefs(const std::string& key) {
    return print(prefsEntry(session_.ctx().prefs(), key));
}

ScriptDriver::Result ScriptDriver::log() {
    return print(json{{"log", session_.ctx().log().take()}});
}

ScriptDriver::Result ScriptDriver::tap(Vector3 world) {
    platform::Context& ctx = session_.ctx();
    auto screen = toScreen(ctx, world);
    if (!screen) return "no main camera";
    ctx.input().feedPointerDown(*screen);
    // Without a frame between them, press and release would reach the game together. Both use the
    // point worked out before this frame, so a camera that moves in between does not turn the tap
    // into a drag.
    frames(1);
    ctx.input().feedPointerUp(*screen);
    frames(1);
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::tap(const ScriptCommand& c) {
    return tap({c.coordinate(0), c.coordinate(1), 0});
}

ScriptDriver::Result ScriptDriver::tapObject(const std::string& name) {
    platform::SceneObject* obj = session_.ctx().scene().find(name);
    if (!obj) return "no object named " + name;
    return tap(obj->transform().position());
}

ScriptDriver::Result ScriptDriver::drag(const ScriptCommand& c) {
    // numbers holds only what the script gave, so a size of 4 means no time and half a second is
    // used.
    return drag({c.coordinate(0), c.coordinate(1), 0}, {c.coordinate(2), c.coordinate(3), 0},
                c.numbers.size() > 4 ? c.numbers[4] : 0.5);
}

ScriptDriver::Result ScriptDriver::drag(Vector3 from, Vector3 to, double seconds) {
    platform::Context& ctx = session_.ctx();
    auto start = toScreen(ctx, from);
    if (!start) return "no main camera";
    ctx.input().feedPointerDown(*start);
    frames(1);
    // At least one step, so a drag of 0 seconds still moves. 0.5 s at 60 fps makes 30 steps, or 32
    // frames with those of the press and the release.
    long steps = std::max(1L, static_cast<long>(std::ceil(seconds * fps_ - 1e-6)));
    // Starts at 1 because the press was already at the start; the last t is exactly 1, which
    // brings the pointer to the end before the release.
    for (long i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        ctx.input().feedPointerMove(*toScreen(ctx, Vector3::lerp(from, to, t)));
        frames(1);
    }
    ctx.input().feedPointerUp(*toScreen(ctx, to));
    frames(1);
    return std::nullopt;
}

// NAME is an object's name, or a path from one below it ("ItemRow_101/BuyButton"). A button
// that a tap could not reach (a dialog or a mode's panel over it) is not pressed either.
ScriptDriver::Result ScriptDriver::press(const std::string& name) {
    platform::Context& ctx = session_.ctx();
    auto slash = name.find('/');
    // Without a slash, find gives npos and substr takes the whole name. "ItemRow_101/BuyButton"
    // splits into ItemRow_101 and BuyButton; further slashes are left to findChild().
    std::string head = name.substr(0, slash);
    bool covered = false;
    for (platform::SceneObject* obj : ctx.scene().objects()) {
        if (obj->name() != head) continue;
        platform::SceneObject* target =
            slash == std::string::npos ? obj : obj->findChild(name.substr(slash + 1));
        auto* button = target ? target->get<platform::Button>() : nullptr;
        // Several objects may share the name, so a hidden or disabled one is passed over and the
        // search goes on.
        if (!button || !target->activeInHierarchy() || !button->interactable()) continue;
        // A row out of sight is scrolled to first, as a player would.
        if (platform::ScrollView* list = platform::ScrollView::around(target)) list->reveal(*target);
        // Tested after the scroll, since a row out of sight may not be reachable before it.
        if (!ctx.events().reaches(*button)) {
            covered = true;
            continue;
        }
        button->press();
        frames(1);
        // The walk must end here: the press and its frame may have changed the list of objects.
        return std::nullopt;
    }
    return (covered ? "something covers the button named " : "no active button named ") + name;
}

ScriptDriver::Result ScriptDriver::dialog(const std::string& label) {
    auto* dialogs = session_.ctx().scene().findOf<DialogManager>();
    if (!dialogs || !dialogs->window()) return std::string("no dialog on screen");
    if (!dialogs->press(label)) return "no button labelled " + label;
    return frames(1);
}

ScriptDriver::Result ScriptDriver::type(const std::string& text) {
    platform::Context& ctx = session_.ctx();
    platform::InputField* field = ctx.events().activeInputField(ctx);
    if (!field) return std::string("no active input field");
    // Goes to the field directly, without key events, and reads no escapes: \n stays a backslash
    // and an n.
    field->setText(text);
    return frames(1);
}

// "shift+up" holds the modifiers while the last key goes down and up.
ScriptDriver::Result ScriptDriver::key(const std::string& name) {
    platform::Context& ctx = session_.ctx();
    std::vector<std::string> keys = platform::KeyNames::chord(name);
    for (const std::string& k : keys)
        ctx.input().feedKeyDown(k);
    // The keys stay down for this frame so that the game can see them held. They are then released
    // last first: for shift+up, up and then shift.
    frames(1);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k)
        ctx.input().feedKeyUp(*k);
    return std::nullopt;
}

// As the player would: the text (its escapes read) on the clipboard, then Ctrl+V in the field
// being edited.
ScriptDriver::Result ScriptDriver::paste(const std::string& escaped) {
    platform::Context& ctx = session_.ctx();
    platform::InputField* field = ctx.events().activeInputField(ctx);
    if (!field) return std::string("no active input field");
    ctx.backend().clipboard().setText(ScriptCommand::unescape(escaped));
    field->focus();
    ctx.input().feedKeyDown("left ctrl");
    // Ctrl must be down through the frame that key() runs; the result is kept so that Ctrl comes
    // up again before returning.
    Result pressed = key("v");
    ctx.input().feedKeyUp("left ctrl");
    return pressed;
}

ScriptDriver::Result ScriptDriver::screenshot(const std::string& path) {
    platform::Context& ctx = session_.ctx();
    std::string error;
    if (!ctx.backend().screenshot(ctx.buildDrawList(), path, error)) return "screenshot failed: " + error;
    // Printed only after the backend reported success, so the line tells a reader that the picture
    // was made.
    print(json{{"screenshot", path}});
    return std::nullopt;
}

}  // namespace marlo
