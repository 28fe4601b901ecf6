#include "app/ScriptDriver.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/JsonLine.h"
#include "app/SignalStop.h"
#include "platform/backend/Backend.h"
#include "platform/core/DumpFields.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Clipboard.h"
#include "platform/store/PreferenceStore.h"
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
        if (auto error = execute(c)) {
            print(json{{"error", *error}, {"line", c.line}});
            return 1;
        }
        if (int signal = SignalStop::caught()) {
            print(json{{"error", std::string("stopped by ") + SignalStop::name(signal)}, {"line", c.line}});
            return 128 + signal;
        }
    }
    if (quitting()) {
        session_.leave();
        print(json{{"quit", true}});
    }
    return 0;
}

bool ScriptDriver::quitting() {
    return session_.ctx().device().quitRequested();
}

void ScriptDriver::print(const json& line) {
    out_ << JsonLine::of(line) << '\n';
    out_.flush();
}

void ScriptDriver::frames(long n) {
    // As in the window, no frame runs once the game has quit; a signal ends them early too, and
    // run() then stops the script.
    for (long i = 0; i < n && !quitting() && !SignalStop::caught(); ++i)
        session_.frame(dt_);
}

json ScriptDriver::state() {
    platform::Context& ctx = session_.ctx();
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
}  // namespace

ScriptDriver::Result ScriptDriver::execute(const ScriptCommand& c) {
    platform::Context& ctx = session_.ctx();
    const auto& a = c.args;
    if (c.name == "advance") {
        frames(static_cast<long>(std::ceil(c.numbers[0] * fps_ - 1e-6)));
    } else if (c.name == "frames") {
        frames(std::lround(c.numbers[0]));
    } else if (c.name == "clock") {
        ctx.clock().advance(c.numbers[0]);
    } else if (c.name == "pause" || c.name == "resume") {
        ctx.setPaused(c.name == "pause");
    } else if (c.name == "relaunch") {
        session_.relaunch(dt_);
    } else if (c.name == "tap") {
        return tap({c.coordinate(0), c.coordinate(1), 0});
    } else if (c.name == "tapobj") {
        platform::SceneObject* obj = ctx.scene().find(a[0]);
        if (!obj) return "no object named " + a[0];
        return tap(obj->transform().position());
    } else if (c.name == "drag") {
        return drag({c.coordinate(0), c.coordinate(1), 0}, {c.coordinate(2), c.coordinate(3), 0},
                    c.numbers.size() > 4 ? c.numbers[4] : 0.5);
    } else if (c.name == "dialog") {
        auto* dialogs = ctx.scene().findOf<DialogManager>();
        if (!dialogs || !dialogs->window()) return std::string("no dialog on screen");
        if (!dialogs->press(a[0])) return "no button labelled " + a[0];
        frames(1);
    } else if (c.name == "press") {
        return press(a[0]);
    } else if (c.name == "type") {
        platform::InputField* field = ctx.events().activeInputField(ctx);
        if (!field) return std::string("no active input field");
        field->setText(a[0]);
        frames(1);
    } else if (c.name == "paste") {
        return paste(ScriptCommand::unescape(a[0]));
    } else if (c.name == "key") {
        return key(a[0]);
    } else if (c.name == "dump") {
        print(state());
    } else if (c.name == "prefs") {
        print(prefsEntry(ctx.prefs(), a[0]));
    } else if (c.name == "log") {
        print(json{{"log", ctx.log().take()}});
    } else if (c.name == "screenshot") {
        return screenshot(a[0]);
    } else {
        return c.name + " is not available in this build";
    }
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::tap(Vector3 world) {
    platform::Context& ctx = session_.ctx();
    auto screen = toScreen(ctx, world);
    if (!screen) return "no main camera";
    ctx.input().feedPointerDown(*screen);
    frames(1);
    ctx.input().feedPointerUp(*screen);
    frames(1);
    return std::nullopt;
}

ScriptDriver::Result ScriptDriver::drag(Vector3 from, Vector3 to, double seconds) {
    platform::Context& ctx = session_.ctx();
    auto start = toScreen(ctx, from);
    if (!start) return "no main camera";
    ctx.input().feedPointerDown(*start);
    frames(1);
    long steps = std::max(1L, static_cast<long>(std::ceil(seconds * fps_ - 1e-6)));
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
    std::string head = name.substr(0, slash);
    bool covered = false;
    for (platform::SceneObject* obj : ctx.scene().objects()) {
        if (obj->name() != head) continue;
        platform::SceneObject* target =
            slash == std::string::npos ? obj : obj->findChild(name.substr(slash + 1));
        auto* button = target ? target->get<platform::Button>() : nullptr;
        if (!button || !target->activeInHierarchy() || !button->interactable()) continue;
        // A row out of sight is scrolled to first, as a player would.
        if (platform::ScrollView* list = platform::ScrollView::around(target)) list->reveal(*target);
        if (!ctx.events().reaches(*button)) {
            covered = true;
            continue;
        }
        button->press();
        frames(1);
        return std::nullopt;
    }
    return (covered ? "something covers the button named " : "no active button named ") + name;
}

ScriptDriver::Result ScriptDriver::key(const std::string& name) {
    platform::Context& ctx = session_.ctx();
    ctx.input().feedKeyDown(name);
    frames(1);
    ctx.input().feedKeyUp(name);
    return std::nullopt;
}

// As the player would: the text on the clipboard, then Ctrl+V in the field being edited.
ScriptDriver::Result ScriptDriver::paste(const std::string& text) {
    platform::Context& ctx = session_.ctx();
    platform::InputField* field = ctx.events().activeInputField(ctx);
    if (!field) return std::string("no active input field");
    ctx.backend().clipboard().setText(text);
    field->focus();
    ctx.input().feedKeyDown("left ctrl");
    Result pressed = key("v");
    ctx.input().feedKeyUp("left ctrl");
    return pressed;
}

ScriptDriver::Result ScriptDriver::screenshot(const std::string& path) {
    platform::Context& ctx = session_.ctx();
    std::string error;
    if (!ctx.backend().screenshot(ctx.buildDrawList(), path, error)) return "screenshot failed: " + error;
    print(json{{"screenshot", path}});
    return std::nullopt;
}

}  // namespace marlo
