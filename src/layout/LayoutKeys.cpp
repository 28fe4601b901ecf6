#include "layout/LayoutKeys.h"

#include <algorithm>
#include <utility>

#include "core/PlayState.h"
#include "layout/LayoutManager.h"
#include "layout/LayoutObject.h"
#include "platform/core/Context.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/UiTree.h"

void LayoutKeys::update() {
    if (!_onTop()) return;
    const platform::Input& input = context().input();
    if (input.keyDown(NEXT_KEY)) _selectNext();
    if (!input.keyHeld("left shift") && !input.keyHeld("right shift")) return;
    const std::pair<const char*, platform::Vector3> arrows[] = {
        {"up", {0, STEP, 0}}, {"down", {0, -STEP, 0}}, {"left", {-STEP, 0, 0}}, {"right", {STEP, 0, 0}}};
    for (const auto& [key, delta] : arrows) {
        if (input.keyDown(key)) _moveSelected(delta);
    }
}

bool LayoutKeys::_onTop() const {
    if (!layoutManager || PlayState::layout_state() != PlayState::LAYOUT_STATE::EDIT) return false;
    platform::KeyLayer* top = platform::EventSystem::topLayer(platform::UiTree::collect(context()));
    return top &&
           std::any_of(layers.begin(), layers.end(), [&](const auto& own) { return own.get() == top; });
}

// As for a tap: nothing of the screen's controls (a dialog, a panel) lies over its place.
bool LayoutKeys::_reachable(const LayoutObject& item) const {
    platform::Camera* camera = platform::Camera::main(context());
    if (!camera) return false;
    platform::Vector2 at = camera->worldToScreenPoint(item.transform().position());
    return !platform::EventSystem::topAt(platform::UiTree::collect(context()), at);
}

// The decorations in the order they were built, from the one after the selected one. The selected
// one is let go first, as the sort panel's OK does: a tap selects only when none is, and the
// panel leaves the decorations on its side free.
void LayoutKeys::_selectNext() {
    std::vector<LayoutObject*> items = context().scene().findAllOf<LayoutObject>();
    platform::SceneObject* focused = layoutManager->getFocusLayoutObject();
    auto here =
        std::find_if(items.begin(), items.end(), [&](LayoutObject* o) { return &o->object() == focused; });
    if (here != items.end()) std::rotate(items.begin(), here + 1, items.end());
    if (focused) layoutManager->setFocusLayoutObject(nullptr);
    auto next = std::find_if(items.begin(), items.end(), [&](LayoutObject* o) { return _reachable(*o); });
    if (next != items.end()) (*next)->tap();
}

void LayoutKeys::_moveSelected(platform::Vector3 delta) {
    platform::SceneObject* focused = layoutManager->getFocusLayoutObject();
    auto* item = focused ? focused->get<LayoutObject>() : nullptr;
    if (!item || !_reachable(*item)) return;
    item->moveBy(delta);
    // Let go, as at the end of a drag: the sort panel takes the far side and the place is saved.
    item->tap();
}
