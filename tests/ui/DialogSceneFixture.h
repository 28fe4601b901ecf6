#pragma once
#include <gtest/gtest.h>

#include "platform/core/Context.h"
#include "platform/ui/Canvas.h"
#include "scene/DialogViewTemplate.h"
#include "scene/TickerStripTemplate.h"
#include "support/TestContext.h"
#include "ui/DialogManager.h"
#include "ui/TickerManager.h"

namespace marlo::test {

// The dialog queue and the ticker on their canvases, as the game scene sets them up, on a
// screen the size of the 640x1136 reference so canvas units are pixels.
class DialogSceneFixture : public ::testing::Test {
protected:
    DialogSceneFixture() {
        t.backend().setScreenSize({640, 1136});
        platform::Context& ctx = t.ctx();
        DialogViewTemplate::registerIn(ctx.templates());
        TickerStripTemplate::registerIn(ctx.templates());
        dialogCanvas = &canvas(scene().create("DialogCanvas"), 100);
        platform::SceneObject& canvases = scene().create("Canvases");
        tickerCanvas = &canvas(scene().create("DialogCanvas", &canvases), 90);
        dialogs = &scene().create("DialogManager").add<DialogManager>();
        tickers = &scene().create("TickerManager").add<Pelk::TickerManager>([this](Pelk::TickerManager& m) {
            m.canvas = tickerCanvas;
        });
        // The scene starts.
        t.frames(1);
    }

    platform::Scene& scene() { return t.ctx().scene(); }

    static platform::SceneObject& canvas(platform::SceneObject& obj, int sortOrder) {
        obj.add<platform::Canvas>([sortOrder](platform::Canvas& c) { c.sortOrder = sortOrder; });
        return obj;
    }

    TestContext t;
    platform::SceneObject* dialogCanvas = nullptr;
    platform::SceneObject* tickerCanvas = nullptr;
    DialogManager* dialogs = nullptr;
    Pelk::TickerManager* tickers = nullptr;
};

}  // namespace marlo::test
