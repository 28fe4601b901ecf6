#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "layout/SortMove.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "save/UserItem.h"

namespace platform {
class SceneObject;
}
class JsonNode;
class LayoutObject;
class UserItemModel;

// The tank as the player furnished it: builds an object for every placed item (music plays
// instead), writes positions, orders and removals back to the item store, places and takes
// out items for the shop and reorders decorations. Decorations and the animal share one
// sorting layer; a higher order is drawn in front.
class LayoutManager : public platform::Component {
public:
    struct ObjectData {
        platform::Ref<platform::SceneObject> gameObject;
        UserItem item;
    };

    // Whether the shop is open over the layout mode (decorations then ignore touches).
    enum class State { NONE = 0, SHOP = 1 };

    static constexpr const char* DECORATION_BASE = "Prefabs/Items/DecorationBase";
    // What a new player finds placed on the very first start.
    static constexpr std::array<int, 2> FIRST_ITEMS = {401, 501};
    // Its water and sand stay in the tank, not as an item, while no background is placed: the
    // shop lets the last one be put away, and a bare screen would hide the water's dirt.
    static constexpr int DEFAULT_BACKGROUND = 401;
    // Where a decoration placed from the shop appears.
    static constexpr float SHOP_PLACE_X = 0, SHOP_PLACE_Y = 2;
    // The darkest depth shade, for the rearmost decorations.
    static constexpr float MIN_SHADE = 0.7f;

    platform::Ref<UserItemModel> userItemModel;
    std::vector<ObjectData> objectList;
    platform::Ref<platform::SceneObject> focusLayoutObject;
    State state = State::NONE;

    void awake() override;
    // The first items on the very first start, then the tank.
    void start() override;

    // Stores the decorations' positions and orders, renumbered 1..n, and the removed ones as
    // not placed: one write of the item list.
    void save();
    int getSortingOrderMin() const;
    // The front-most decoration's order; 0 with none.
    int getSortingOrderMax() const;
    platform::SceneObject* getFocusLayoutObject() const { return focusLayoutObject.get(); }
    // Posts "onFocusLayoutObject", also when the selection does not change.
    void setFocusLayoutObject(platform::SceneObject* o);
    void setState(State s) { state = s; }
    // Nothing is stored until the next save.
    void sort(platform::SceneObject& target, SortMove move);
    void removeDecorationItems();
    // Places an unplaced copy of the item, or takes a placed one out when none is unplaced.
    void layoutFromShop(int master_id);

private:
    using Decoration = std::pair<ObjectData*, LayoutObject*>;

    void _createFirstItems();
    void _buildTank();
    void _buildDefaultBackground();
    platform::SceneObject* _buildObject(const UserItem& item);
    platform::SceneObject* _buildDecoration(const UserItem& item, const JsonNode& master);
    void _shade();
    void _placeFromShop(const UserItem& item);
    void _takeOut(int master_id);
    static void _tradePlaces(LayoutObject& moved, LayoutObject* neighbour, bool forward);
    // The built decorations in drawing order, back to front; equal orders keep list order.
    std::vector<Decoration> _decorationsInOrder();
    static bool _isDecoration(const ObjectData& data);
    static int _sortingOrderOf(const ObjectData& data);
    void _registerDump();
    void _writeTank(nlohmann::json& out) const;

    platform::Ref<platform::SceneObject> _defaultBackground;
};
