#pragma once
#include <vector>

#include "items/ItemRow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// The decorations built in the tank. Decorations and the animal share one sorting layer; a
// higher order is drawn in front.
class LayoutManager : public platform::Component {
public:
    using Row = ItemRow;

    struct ObjectData {
        platform::Ref<platform::SceneObject> gameObject;
        Row row;
    };

    // The item type of a decoration; lights, bubbles, backgrounds and music are others.
    static constexpr int DECORATION_TYPE = 1;

    std::vector<ObjectData> objectList;

    int getSortingOrderMin() const;
    // The front-most decoration's order; 0 with none.
    int getSortingOrderMax() const;

private:
    static bool _isDecoration(const ObjectData& data);
    static int _sortingOrderOf(const ObjectData& data);
};
