/*
 * Copies the layer name and order to the drawables of its own object, on awake and again on each
 * setter call. A drawable added later, or a direct write to the public fields, takes effect only
 * with the next such call.
 */
#include "ui/SortingLayer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Drawable.h"

void SortingLayer::awake() {
    _applyLayerName();
    _applyOrderInLayer();
}

void SortingLayer::setLayerName(const std::string& name) {
    layerName = name;
    _applyLayerName();
}

void SortingLayer::setOrderInLayer(int order) {
    orderInLayer = order;
    _applyOrderInLayer();
}

void SortingLayer::_applyLayerName() {
    for (platform::Drawable* renderer : object().getAll<platform::Drawable>())
        renderer->setSortingLayerName(layerName);
}

void SortingLayer::_applyOrderInLayer() {
    for (platform::Drawable* renderer : object().getAll<platform::Drawable>())
        renderer->sortingOrder = orderInLayer;
}
