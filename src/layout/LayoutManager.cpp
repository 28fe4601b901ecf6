/*
 * Builds the tank's objects from the active items in UserItemModel and writes the player's
 * arrangement back. start() fills an empty item list, then _buildTank() makes the scene objects
 * kept in objectList, except for music, which is only played. sort() changes the live decorations
 * alone until save() renumbers and stores them, whereas the shop and removal calls change the
 * model first and then rebuild the tank from it. Pointers into objectList, as in the Decoration
 * pairs, must therefore not be held across a rebuild.
 */
#include "layout/LayoutManager.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "catalog/MasterService.h"
#include "catalog/UserItemModel.h"
#include "core/NotificationNames.h"
#include "layout/LayoutObject.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/math/Mathf.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AudioControlService.h"

using STATUS = UserItemModel::STATUS;
using TYPE = MasterService::TYPE;

namespace {

// The number is not range-checked: one that matches no named type is built from a plain item
// template in _buildObject().
TYPE typeOf(const UserItem& item) {
    return static_cast<TYPE>(item.type);
}

// Gives an empty node when there is no MasterService, so callers read fields without a null check.
JsonNode masterOf(const UserItem& item) {
    MasterService* masters = MasterService::Instance();
    return masters ? masters->getItemMaster(item.master_id) : JsonNode();
}

}  // namespace

void LayoutManager::awake() {
    if (!userItemModel) context().log().error("LayoutManager: UserItemModel is nothing");
    _registerDump();
}

void LayoutManager::start() {
    if (!userItemModel) return;
    // Must come before the build, which reads the items back from the model.
    _createFirstItems();
    _buildTank();
}

void LayoutManager::_createFirstItems() {
    // Any item at all, placed or not, means the tank was set up before, so a player who cleared it
    // does not get the first items again.
    if (!userItemModel->getItemListAll().empty()) return;
    MasterService* masters = MasterService::Instance();
    if (!masters) return;
    userItemModel->group([&] {
        int order = 1;
        for (int master_id : FIRST_ITEMS) {
            auto type = static_cast<TYPE>(masters->getItemMaster(master_id)["type"].asInt());
            userItemModel->addItemData(master_id, type);
            // Refers to the item just added, so it has to be read before the next one goes in.
            int id = userItemModel->getLastInsertId();
            userItemModel->setItemDataStatus(id, STATUS::ACTIVE);
            if (type != TYPE::DECORATION) continue;
            userItemModel->setItemDataPosition(id, 0, 0);
            // Only decorations reach this line, so they are numbered 1, 2, 3 without gaps whatever
            // other types stand between them in FIRST_ITEMS.
            userItemModel->setItemDataSortingOrder(id, order++);
        }
    });
}

// Starts from the stored items, not from the live objects: moves, sorts and hidden decorations not
// yet written to the model are lost here.
void LayoutManager::_buildTank() {
    for (ObjectData& data : objectList) {
        if (platform::SceneObject* obj = data.gameObject.get()) context().scene().destroy(*obj);
    }
    objectList.clear();
    const std::vector<UserItem> placed = userItemModel->getItemListActive();
    objectList.reserve(placed.size());
    for (const UserItem& item : placed) {
        // Music gets no entry in objectList, which is why _takeOut() has to stop it by itself.
        if (typeOf(item) == TYPE::BGM) {
            AudioControlService::Instance().PlayBgmCrossFade(masterOf(item)["prefab_name"].asString());
            continue;
        }
        if (platform::SceneObject* obj = _buildObject(item))
            objectList.push_back({platform::Ref<platform::SceneObject>(obj), item});
    }
    _buildDefaultBackground();
    _shade();
}

// A missing template or picture leaves the item without a visible object.
void LayoutManager::_buildDefaultBackground() {
    // The default background is kept outside objectList, so the clearing loop in _buildTank() does
    // not reach it and it has to be destroyed here.
    if (platform::SceneObject* old = _defaultBackground.get()) context().scene().destroy(*old);
    _defaultBackground = {};
    // Looks at the objects built, not at the stored items: a background whose object could not be
    // made is absent from objectList, and the default takes its place.
    bool placed = std::any_of(objectList.begin(), objectList.end(),
                              [](const ObjectData& d) { return typeOf(d.item) == TYPE::BACKGROUND; });
    MasterService* masters = MasterService::Instance();
    if (placed || !masters) return;
    std::string name = masters->getItemMaster(DEFAULT_BACKGROUND)["prefab_name"].asString();
    _defaultBackground =
        platform::Ref<platform::SceneObject>(context().instantiate(MasterService::ITEM_TEMPLATES + name));
}

platform::SceneObject* LayoutManager::_buildObject(const UserItem& item) {
    JsonNode master = masterOf(item);
    if (typeOf(item) == TYPE::DECORATION) return _buildDecoration(item, master);
    return context().instantiate(MasterService::ITEM_TEMPLATES + master["prefab_name"].asString());
}

platform::SceneObject* LayoutManager::_buildDecoration(const UserItem& item, const JsonNode& master) {
    platform::Context& ctx = context();
    platform::SceneObject* obj = ctx.instantiate(DECORATION_BASE);
    if (!obj) return nullptr;
    // A stable name for scripts that tap a given item.
    obj->setName("Decoration_" + std::to_string(item.id));
    auto* renderer = obj->get<platform::SpriteRenderer>();
    auto* collider = obj->get<platform::BoxCollider2D>();
    auto* decoration = obj->get<LayoutObject>();
    if (!renderer || !collider || !decoration) {
        ctx.log().error(std::string(DECORATION_BASE) + " lacks a renderer, a collider or a LayoutObject");
        // Returned even though incomplete, so that objectList keeps track of it and the next
        // rebuild destroys it.
        return obj;
    }
    decoration->layoutManager = this;
    renderer->sprite =
        platform::Sprite::load(ctx, MasterService::DECORATION_PICTURES + master["prefab_name"].asString());
    // Read only after the picture is set, because the collider follows it: bounds of 2 by 1 give a
    // box of 1 by 0.5.
    platform::Rect bounds = renderer->bounds();
    collider->size = {bounds.width / 2, bounds.height / 2};
    obj->transform().setPosition({item.position_x, item.position_y, 0});
    decoration->setSortingOrder(item.sorting_order);
    decoration->setLayoutAnimation(master["animation_type"].asInt());
    return obj;
}

// The front half at full brightness, the rearmost darkened down to MIN_SHADE.
void LayoutManager::_shade() {
    std::vector<Decoration> decorations = _decorationsInOrder();
    float n = static_cast<float>(decorations.size());
    for (auto& [data, decoration] : decorations) {
        float order = static_cast<float>(decoration->sortingOrder());
        // With ten decorations ordered 1 to 10, order 3 gives 3 / 10 * 2 = 0.6, or MIN_SHADE if
        // that is higher, and order 5 and up give 1. An empty tank skips the loop, so n is not 0
        // here.
        decoration->setOrderBlurColor(platform::Mathf::clamp(order / n * 2, MIN_SHADE, 1));
    }
}

// Renumbers the visible decorations from 1 in their present order and stores their places. Orders
// 0, 4 and 7 with the middle one hidden become 1 and 2, while the hidden one is marked as not
// placed.
void LayoutManager::save() {
    if (!userItemModel) return;
    std::vector<Decoration> decorations = _decorationsInOrder();
    userItemModel->group([&] {
        int counter = 0;
        for (auto& [data, decoration] : decorations) {
            int id = data->item.id;
            if (!data->gameObject->activeSelf()) {
                userItemModel->setItemDataStatus(id, STATUS::NONE);
                // Skipped before the counter moves on, so a hidden decoration leaves no gap in the
                // numbers.
                continue;
            }
            decoration->setSortingOrder(++counter);
            platform::Vector3 at = data->gameObject->transform().position();
            userItemModel->setItemDataPosition(id, at.x, at.y);
            userItemModel->setItemDataSortingOrder(id, counter);
        }
    });
    // The brightness depends on the orders, which have just changed.
    _shade();
}

int LayoutManager::getSortingOrderMin() const {
    return 0;
}

int LayoutManager::getSortingOrderMax() const {
    std::optional<int> highest;
    for (const ObjectData& data : objectList) {
        // Hidden decorations count too, since _isDecoration() does not ask whether the object is
        // active.
        if (_isDecoration(data)) highest = std::max(highest.value_or(INT_MIN), _sortingOrderOf(data));
    }
    return highest.value_or(0);
}

void LayoutManager::setFocusLayoutObject(platform::SceneObject* o) {
    // Set before the notification goes out, so an observer that asks for the focus gets the new
    // one. Null, meaning nothing is focused, is announced as well.
    focusLayoutObject = platform::Ref<platform::SceneObject>(o);
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::FOCUS_LAYOUT_OBJECT);
}

// Moves one visible decoration among the others. A target that is hidden or not in the tank
// changes nothing, and this method itself writes nothing to the model.
void LayoutManager::sort(platform::SceneObject& target, SortMove move) {
    std::vector<Decoration> decorations = _decorationsInOrder();
    // One put away in this session is still there, hidden; it is nobody's neighbour.
    std::erase_if(decorations, [](const Decoration& d) { return !d.first->gameObject->activeSelf(); });
    auto self = std::find_if(decorations.begin(), decorations.end(),
                             [&](const Decoration& d) { return d.first->gameObject.get() == &target; });
    if (self == decorations.end()) return;
    LayoutObject* moved = self->second;
    int a = moved->sortingOrder();
    LayoutObject* behind = nullptr;
    LayoutObject* front = nullptr;
    // The list runs from back to front, so the last lower order and the first higher one are the
    // nearest neighbours: among 1, 3 and 7, the 3 gets 1 behind and 7 in front. Equal orders count
    // as neither.
    for (auto& [data, decoration] : decorations) {
        if (decoration == moved) continue;
        if (decoration->sortingOrder() < a) behind = decoration;
        if (decoration->sortingOrder() > a && !front) front = decoration;
    }
    switch (move) {
        case SortMove::MOST_FRONT:
            // The list holds at least the target, so back() is valid. Orders 1, 2, 3 with the
            // first moved become 4, 2, 3; save() closes the gap later.
            moved->setSortingOrder(decorations.back().second->sortingOrder() + 1);
            break;
        case SortMove::MOST_BACK:
            // Kept at 0 or above, the bound getSortingOrderMin() reports.
            moved->setSortingOrder(std::max(decorations.front().second->sortingOrder() - 1, 0));
            break;
        case SortMove::FRONT:
        case SortMove::BACK:
            _tradePlaces(*moved, move == SortMove::FRONT ? front : behind, move == SortMove::FRONT);
            break;
    }
}

// With the neighbour: the orders need not be next to each other. With none, one step on.
void LayoutManager::_tradePlaces(LayoutObject& moved, LayoutObject* neighbour, bool forward) {
    // Remembered before the first write, which would otherwise overwrite it. Orders 2 and 5 simply
    // swap, so no third decoration has to change.
    int a = moved.sortingOrder();
    if (neighbour) {
        moved.setSortingOrder(neighbour->sortingOrder());
        neighbour->setSortingOrder(a);
    } else {
        moved.setSortingOrder(forward ? a + 1 : std::max(a - 1, 0));
    }
}

void LayoutManager::removeDecorationItems() {
    if (!userItemModel) return;
    userItemModel->group([&] {
        for (const UserItem& item : userItemModel->getItemListActive()) {
            if (typeOf(item) == TYPE::DECORATION) userItemModel->setItemDataStatus(item.id, STATUS::NONE);
        }
    });
    // Let go before the rebuild destroys the focused object.
    setFocusLayoutObject(nullptr);
    _buildTank();
}

// Works as a switch for one kind of item: a copy not yet placed goes into the tank, and only when
// none is left is a placed one taken out. With two copies owned and one placed, the first call
// places the second and the next call removes one.
void LayoutManager::layoutFromShop(int master_id) {
    if (!userItemModel) return;
    std::vector<UserItem> unplaced = userItemModel->getItemListFromMaster(master_id, STATUS::NONE);
    if (unplaced.empty()) {
        _takeOut(master_id);
        return;
    }
    userItemModel->group([&] { _placeFromShop(unplaced.front()); });
    _buildTank();
}

// One light, one background and one track at a time; bubbles and decorations add up.
void LayoutManager::_placeFromShop(const UserItem& item) {
    int id = item.id;
    TYPE type = typeOf(item);
    if (type == TYPE::DECORATION) {
        userItemModel->setItemDataStatus(id, STATUS::ACTIVE);
        userItemModel->setItemDataPosition(id, SHOP_PLACE_X, SHOP_PLACE_Y);
        userItemModel->setItemDataSortingOrder(id, userItemModel->getMaxSotingOrder());
        return;
    }
    // Clears the earlier item of the same type before the new one is made active; in the other
    // order the loop would switch off the new one too.
    if (type != TYPE::BUBBLE) {
        for (const UserItem& placed : userItemModel->getItemListActive()) {
            if (typeOf(placed) == type) userItemModel->setItemDataStatus(placed.id, STATUS::NONE);
        }
    }
    userItemModel->setItemDataStatus(id, STATUS::ACTIVE);
}

void LayoutManager::_takeOut(int master_id) {
    std::vector<UserItem> placed = userItemModel->getItemListFromMaster(master_id, STATUS::ACTIVE);
    if (placed.empty()) {
        context().log().error("Item Not Found");
        return;
    }
    userItemModel->setItemDataStatus(placed.front().id, STATUS::NONE);
    // The rebuild starts tracks but does not stop any, so a removed one would play on.
    if (typeOf(placed.front()) == TYPE::BGM) AudioControlService::Instance().stopBgm();
    _buildTank();
}

// The pairs point into objectList and stay valid only until it is next cleared or added to.
std::vector<LayoutManager::Decoration> LayoutManager::_decorationsInOrder() {
    // Each order read once: a tank of thousands would chase every renderer at every comparison.
    std::vector<std::pair<int, Decoration>> keyed;
    for (ObjectData& data : objectList) {
        if (!_isDecoration(data)) continue;
        if (auto* decoration = data.gameObject->get<LayoutObject>())
            keyed.push_back({decoration->sortingOrder(), {&data, decoration}});
    }
    // Stable, so decorations with equal orders keep their sequence in objectList and save()
    // numbers them in that sequence.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Decoration> out;
    out.reserve(keyed.size());
    for (const auto& [order, decoration] : keyed)
        out.push_back(decoration);
    return out;
}

bool LayoutManager::_isDecoration(const ObjectData& data) {
    return typeOf(data.item) == TYPE::DECORATION && data.gameObject;
}

// Uses the object without a check, so _isDecoration() must have accepted the entry first.
int LayoutManager::_sortingOrderOf(const ObjectData& data) {
    const platform::SpriteRenderer* renderer = data.gameObject->get<platform::SpriteRenderer>();
    return renderer ? renderer->sortingOrder : 0;
}

void LayoutManager::_registerDump() {
    context().dumpFields().add("tank", {*this, [this](nlohmann::json& out) { _writeTank(out); }});
}

// Covers every type of item that has a live object; music and the default background are not in
// objectList and so do not appear.
void LayoutManager::_writeTank(nlohmann::json& out) const {
    out = nlohmann::json::array();
    for (const ObjectData& data : objectList) {
        const platform::SceneObject* obj = data.gameObject.get();
        if (!obj) continue;
        // The order is read through the general Drawable, the shade from the sprite's red channel;
        // an object lacking them reports 0 and 1.
        auto* drawable = obj->get<platform::Drawable>();
        auto* renderer = obj->get<platform::SpriteRenderer>();
        platform::Vector3 at = obj->transform().position();
        out.push_back({{"id", data.item.id},
                       {"name", obj->name()},
                       {"master_id", data.item.master_id},
                       {"type", data.item.type},
                       {"x", at.x},
                       {"y", at.y},
                       {"order", drawable ? drawable->sortingOrder : 0},
                       {"shade", renderer ? renderer->color.r : 1.0f},
                       {"active", obj->activeSelf()}});
    }
}
