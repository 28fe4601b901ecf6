#pragma once
#include <string>

#include "catalog/MasterService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform
class JsonNode;
class ShopManager;

// One category of the shop's menu; a tap fills the item panel with its items (the row's slide
// animation brings that panel in).
class ShopMenuRow : public platform::Component {
public:
    platform::Ref<platform::Image> imageSprite;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> noticeText;
    platform::Ref<ShopManager> shopManager;
    MasterService::TYPE type = MasterService::TYPE::DECORATION;
    std::string deco_type;

    void awake() override;
    void initRowData(const JsonNode& record);
    // The row itself is the button.
    void onClickButton(platform::SceneObject& button);

private:
    void _findParts();
};
