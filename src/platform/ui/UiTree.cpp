/*
 * Builds the UI's nodes by descending from the canvases: root makes the canvas's node, child
 * derives a node from its parent's, and arranged runs the object's layouts in between. A layout
 * has to run before the children's nodes are made, because it writes the RectTransform values that
 * child reads. collect does this for the whole scene and nodeOf for one object's chain of
 * ancestors, so either call can move and resize objects.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VerticalLayout.h"

namespace platform {

namespace {

// A canvas placed below another object still stands on its own.
bool isCanvasRoot(const SceneObject& obj) {
    auto* canvas = obj.get<Canvas>();
    return canvas && canvas->enabled();
}

// Arranges the object's layout, if it has one, and gives its node as the layout leaves it.
UiNode arranged(const UiNode* parent, UiNode node) {
    if (auto* layout = UiTree::usable<VerticalLayout>(*node.object)) {
        layout->arrange(node);
        // Fitting its children may have changed the object's own height.
        if (parent) node = UiTree::child(*parent, *node.object);
    }
    // Runs after the vertical layout so that it works with the height that one may just have
    // fitted.
    if (auto* row = UiTree::usable<HorizontalLayout>(*node.object)) row->arrange(node);
    return node;
}

// Depth first, with the parent added before its children, so a child's graphics are appended after
// its parent's.
void visit(const UiNode* parent, UiNode node, std::vector<UiNode>& out) {
    node = arranged(parent, node);
    out.push_back(node);
    for (Transform* t : node.object->transform().children()) {
        SceneObject& obj = t->object();
        // An enabled canvas further down gets its own visit from collect; descending into it here
        // would list its objects twice. A disabled one counts as a plain object.
        if (!obj.activeInHierarchy() || isCanvasRoot(obj)) continue;
        // The parent pointer refers to this call's own copy, not to the element in out, which can
        // move when the vector grows.
        visit(&node, UiTree::child(node, obj), out);
    }
}

}  // namespace

std::vector<Canvas*> UiTree::canvases(Context& ctx) {
    std::vector<Canvas*> list;
    for (Canvas* c : ctx.scene().findAllOf<Canvas>()) {
        if (c->enabled()) list.push_back(c);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return list;
}

std::vector<UiNode> UiTree::collect(Context& ctx) {
    std::vector<UiNode> out;
    for (Canvas* canvas : canvases(ctx))
        visit(nullptr, root(*canvas), out);
    return out;
}

// Climbs to the nearest enabled canvas, then works back down as the recursion returns, so each
// ancestor is arranged before the node below it is computed.
std::optional<UiNode> UiTree::nodeOf(SceneObject& obj) {
    if (isCanvasRoot(obj)) return arranged(nullptr, root(*obj.get<Canvas>()));
    Transform* parent = obj.transform().parent();
    if (!parent) return std::nullopt;
    auto above = nodeOf(parent->object());
    if (!above) return std::nullopt;
    return arranged(&*above, child(*above, obj));
}

UiNode UiTree::root(Canvas& canvas) {
    Rect view = canvas.viewRect();
    float s = canvas.scaleFactor();
    UiNode node;
    node.object = &canvas.object();
    node.canvas = &canvas;
    // The origin is the centre of the view: 1080 by 1920 pixels at a factor of 2 gives a rectangle
    // from -270, -480 that is 540 by 960 units.
    node.rect = {-view.width / s / 2, -view.height / s / 2, view.width / s, view.height / s};
    node.scale = {s, s};
    // Canvas units have y up; the screen has it down.
    node.toScreen = Affine2::translate(view.center()) * Affine2::scale({s, -s});
    if (auto* group = usable<CanvasGroup>(canvas.object())) {
        node.alpha = group->alpha;
        node.blocksRaycasts = group->blocksRaycasts;
    }
    return node;
}

UiNode UiTree::child(const UiNode& parent, SceneObject& obj) {
    // Starting from a copy passes on the canvas, alpha, raycast flag and clip. An object without a
    // RectTransform keeps the parent's rectangle and pivot too.
    UiNode node = parent;
    node.object = &obj;
    const Transform& t = obj.transform();
    Vector2 at{t.localPosition().x, t.localPosition().y};
    if (auto* rt = obj.get<RectTransform>()) {
        auto placement = rt->placeIn(parent.rect);
        at = placement.pivotPoint;
        node.pivot = rt->pivot;
        node.rect = {-rt->pivot.x * placement.size.x, -rt->pivot.y * placement.size.y, placement.size.x,
                     placement.size.y};
    }
    Vector3 seen = t.foreshortening();
    Vector2 localScale{t.localScale().x * seen.x, t.localScale().y * seen.y};
    // The rightmost step acts first: a local point is scaled, turned about the pivot, moved to its
    // place in the parent, and then taken to the screen.
    node.toScreen = parent.toScreen * Affine2::translate(at) * Affine2::rotate(t.localRotation()) *
                    Affine2::scale(localScale);
    node.rotation = parent.rotation + t.localRotation();
    node.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    if (auto* group = usable<CanvasGroup>(obj)) {
        // Alphas multiply, so 0.5 inside 0.5 shows at 0.25. Raycast blocking can be switched off
        // on the way down but not on again.
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    // The clip falls on the children of a scroll view, not on the view itself. Nested views narrow
    // it to the area they share, and a rotated view clips to its upright bounds.
    if (usable<ScrollView>(*parent.object)) {
        Rect window = parent.screenBounds();
        node.clip = parent.clip ? intersect(*parent.clip, window) : window;
    }
    return node;
}

}  // namespace platform
