/*
 * Works out, each time the state dump is written, how much of each tank object is visible. awake
 * registers _write as the source of the "screen" field; _write takes the camera's view and the
 * active panels, turns each object's world box into a screen rectangle and has visibleShare sample
 * it against them. View, panels and objects must all be in the same screen pixels for the
 * comparison to mean anything. Nothing is kept between dumps.
 */
#include "screens/ScreenCoverage.h"

#include <algorithm>

#include "care/Food.h"
#include "layout/Anago.h"
#include "layout/LayoutObject.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "points/BonusAnimal.h"
#include "points/Treasure.h"

using platform::Rect;
using platform::SceneObject;

namespace {

// Points per side, so 16 x 16 = 256 in all: a share moves in steps of 1/256, and a cover narrower
// than a sixteenth of the object can fall between two columns of points and go uncounted.
constexpr int SAMPLES = 16;

nlohmann::json asJson(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The world rectangle an object shows: the animal's body box, else its picture.
std::optional<Rect> worldRect(const SceneObject& obj) {
    // The tag is needed as well as the box: another object that has a collider is still measured
    // by its picture. An object with neither yields nothing and is left out of the dump.
    if (auto* box = obj.get<platform::BoxCollider2D>(); box && obj.tag() == "Player")
        return box->worldBounds();
    if (auto* sprite = obj.get<platform::SpriteRenderer>(); sprite && sprite->sprite) return sprite->bounds();
    return std::nullopt;
}

}  // namespace

const std::vector<std::string>& ScreenCoverage::coveringPanels() {
    static const std::vector<std::string> paths = {
        "Canvas/CommonView/NamePlate", "Canvas/CommonView/PointPlate",  "Canvas/StatusView",
        "Canvas/ButtonView",           "Canvas/LayoutMenuView/MenuBar", "Canvas/LayoutMenuView/HintText",
        "SortCanvas/Container",
    };
    return paths;
}

// For a rect of 160 x 160 at the origin, fully in view, the sample columns stand at x = 5, 15 ...
// 155. A cover over x 0 to 80 hides 8 of the 16 columns, so 128 of 256 points remain and the
// result is 0.5. Overlapping covers do not count twice, since a point is either hidden or seen.
float ScreenCoverage::visibleShare(const Rect& rect, const Rect& view, const std::vector<Rect>& covers) {
    if (rect.width <= 0 || rect.height <= 0) return 0;
    int seen = 0;
    for (int i = 0; i < SAMPLES; ++i) {
        for (int j = 0; j < SAMPLES; ++j) {
            // The half step puts each point in the middle of its cell, so none lies on the rect's
            // own edge.
            platform::Vector2 p{rect.x + rect.width * (i + 0.5f) / SAMPLES,
                                rect.y + rect.height * (j + 0.5f) / SAMPLES};
            bool hidden = !view.contains(p) || std::any_of(covers.begin(), covers.end(),
                                                           [&](const Rect& c) { return c.contains(p); });
            if (!hidden) ++seen;
        }
    }
    return static_cast<float>(seen) / (SAMPLES * SAMPLES);
}

void ScreenCoverage::awake() {
    context().dumpFields().add("screen", {*this, [this](nlohmann::json& out) { _write(out); }});
}

std::vector<ScreenCoverage::Panel> ScreenCoverage::_panels() const {
    std::vector<Panel> out;
    for (const std::string& path : coveringPanels()) {
        // Split at the first slash only: "Canvas/CommonView/NamePlate" is the root "Canvas" and
        // the child path "CommonView/NamePlate".
        auto slash = path.find('/');
        SceneObject* root = context().scene().find(path.substr(0, slash));
        SceneObject* panel = root ? root->findChild(path.substr(slash + 1)) : nullptr;
        // A panel that is missing or switched off hides nothing, so it is skipped without an
        // error.
        auto* rt = panel && panel->activeInHierarchy() ? panel->get<platform::RectTransform>() : nullptr;
        if (auto rect = rt ? rt->screenRect() : std::nullopt) out.push_back({panel->name(), *rect});
    }
    return out;
}

// Projects two opposite corners. The one with the greater world y becomes the origin, so the
// height b.y - a.y is positive only where screen y grows downwards; visibleShare would answer 0
// for a negative height.
Rect ScreenCoverage::_onScreen(const Rect& world, const platform::Camera& camera) {
    platform::Vector2 a = camera.worldToScreenPoint({world.x, world.y + world.height, 0});
    platform::Vector2 b = camera.worldToScreenPoint({world.x + world.width, world.y, 0});
    return Rect{a.x, a.y, b.x - a.x, b.y - a.y};
}

void ScreenCoverage::_write(nlohmann::json& out) const {
    platform::Camera* camera = platform::Camera::main(context());
    // Without a main camera there is no screen to measure against, and the field is left as it was
    // passed in.
    if (!camera) return;
    Rect view = camera->pixelRect();
    std::vector<Panel> panels = _panels();
    std::vector<Rect> covers;
    out = {{"view", asJson(view)}, {"panels", nlohmann::json::array()}, {"objects", nlohmann::json::array()}};
    for (const Panel& p : panels) {
        covers.push_back(p.rect);
        out["panels"].push_back({{"name", p.name}, {"rect", asJson(p.rect)}});
    }
    auto add = [&](const char* kind, const SceneObject& obj) {
        auto world = worldRect(obj);
        if (!world) return;
        Rect rect = _onScreen(*world, *camera);
        // Each panel takes the place of the view here, with no covers, so the share is the part of
        // the object inside that panel. One sample point is enough to list it.
        nlohmann::json under = nlohmann::json::array();
        for (const Panel& p : panels)
            if (visibleShare(rect, p.rect, {}) > 0) under.push_back(p.name);
        out["objects"].push_back({{"kind", kind},
                                  {"rect", asJson(rect)},
                                  {"visible", visibleShare(rect, view, covers)},
                                  {"under", under}});
    };
    platform::Scene& scene = context().scene();
    if (SceneObject* animal = scene.findWithTag("Player")) add("animal", *animal);
    for (const Food* f : scene.findAllOf<Food>())
        add("food", f->object());
    // An eel is a LayoutObject that also has an Anago on the same object, so it is told apart here
    // and reported once.
    for (const LayoutObject* d : scene.findAllOf<LayoutObject>())
        add(d->object().get<Anago>() ? "eel" : "decoration", d->object());
    for (const Treasure* t : scene.findAllOf<Treasure>())
        add("chest", t->object());
    for (const BonusAnimal* v : scene.findAllOf<BonusAnimal>())
        add("visitor", v->object());
}
