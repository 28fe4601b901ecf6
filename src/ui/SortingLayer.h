#pragma once
#include <string>

#include "platform/core/Component.h"

// Puts every renderer of its object into one named drawing layer and order.
class SortingLayer : public platform::Component {
public:
    std::string layerName = "Default";
    int orderInLayer = 0;

    const std::string& LayerName() const { return layerName; }
    void setLayerName(const std::string& name);
    int OrderInLayer() const { return orderInLayer; }
    void setOrderInLayer(int order);

    void awake() override;

private:
    void _applyLayerName();
    void _applyOrderInLayer();
};
