/*
 * Checks that one SortingLayer passes its layer name and order to the drawables on its own object,
 * here a sprite and a particle emitter, first from the setup callback and then through the
 * setters.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestContext.h"
#include "ui/SortingLayer.h"

namespace {

TEST(SortingLayerTest, PutsEveryRendererOfItsObjectIntoTheLayerAndOrder) {
    marlo::test::TestContext t;
    platform::SceneObject& obj = t.ctx().scene().create("Bubbles");
    auto& sprite = obj.add<platform::SpriteRenderer>();
    auto& particles = obj.add<platform::ParticleEmitter>();
    // No frame is run in this test, so the values must have reached both renderers by the time add
    // returns.
    auto& layer = obj.add<SortingLayer>([](SortingLayer& s) {
        s.layerName = "Effect";
        s.orderInLayer = 7;
    });
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (platform::Drawable* d :
         {static_cast<platform::Drawable*>(&sprite), static_cast<platform::Drawable*>(&particles)}) {
        EXPECT_EQ(d->sortingLayerName(), "Effect");
        EXPECT_EQ(d->sortingOrder, 7);
    }
    layer.setLayerName("Background");
    layer.setOrderInLayer(-2);
    EXPECT_EQ(layer.LayerName(), "Background");
    EXPECT_EQ(layer.OrderInLayer(), -2);
    for (platform::Drawable* d :
         {static_cast<platform::Drawable*>(&sprite), static_cast<platform::Drawable*>(&particles)}) {
        EXPECT_EQ(d->sortingLayerName(), "Background");
        EXPECT_EQ(d->sortingOrder, -2);
    }
}

}  // namespace
