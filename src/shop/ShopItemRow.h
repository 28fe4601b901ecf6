#pragma once
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "catalog/JsonNode.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Button;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace platform
class LayoutManager;
class ShopManager;
class UserItemModel;

// One item of the shop's item panel: its picture, name, how many are owned and placed, a buy
// button and a place (or, for items that are one at a time, a put-away) button. A button whose
// action would do nothing is dimmed, and still takes taps. The row redraws itself whenever a
// copy of its item is added or changed.
class ShopItemRow : public platform::Component {
public:
    static constexpr const char* STAR_SPRITE = "Sprite/star";
    static constexpr float SMALL_ICON = 0.6f;
    static constexpr float DIMMED = 0.3f;

    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> starImage;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> haveText;
    platform::Ref<platform::Text> noticeText;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Button> layoutButton;
    JsonNode rowData;
    int master_id = 0;
    int price = 0;
    bool can_buy = false;
    bool can_layout = false;
    platform::Ref<ShopManager> shopManager;
    platform::Ref<LayoutManager> layoutManager;
    platform::Ref<UserItemModel> userItemModel;

    void awake() override;
    void init(const JsonNode& record);
    void onClickButton(platform::SceneObject& button);
    void onAddItem(const platform::Notification& n);
    void onChangeItem(const platform::Notification& n);

    // What the driver's dump shows of the row.
    nlohmann::json dump() const;

private:
    struct Statics {
        // Shared by every row for the whole run; a picture that failed to load is kept as none.
        std::map<std::string, const platform::Sprite*> shopIcons;
    };

    void _findParts();
    void _render();
    void _renderIcon(int owned);
    void _renderLabels(int owned, int placed);
    void _renderButtons();
    void _purchase();
    void _place();
    bool _isDecoration() const;
    std::string _text(const std::string& key) const;
    const platform::Sprite* _loadIcon(const std::string& path);

    platform::Vector3 iconScale_;
    bool _partsFound = false;
};
