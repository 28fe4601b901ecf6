#include "scene/TickerStripTemplate.h"

#include "platform/core/Context.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "ui/Ticker.h"
#include "ui/TickerManager.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;

namespace {

constexpr float BORDER = 5;
// The bar's colour; the strip fades it in to a faint shade around the panel.
constexpr Color BAR = Color::hex(0x0A2238);

SceneObject& panel(SceneObject& strip) {
    SceneObject& obj = strip.scene().create("Panel", &strip);
    obj.add<platform::RectTransform>([](platform::RectTransform& rt) {
        rt.stretch({BORDER, BORDER}, {BORDER, BORDER});
    });
    obj.add<platform::Image>([](platform::Image& i) {
        i.color = platform::UiStyle::PANEL;
        i.cornerRadius = (TickerStripTemplate::HEIGHT - 2 * BORDER) / 2;
        i.raycastTarget = false;
    });
    SceneObject& text = strip.scene().create("Text", &obj);
    text.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.stretch({24, 0}, {24, 0}); });
    text.add<platform::Text>([](platform::Text& t) {
        // Small enough that the usual lines fit the bar on one line in both languages.
        t.fontSize = 21;
        t.bold = true;
        t.hAlign = platform::DrawItem::Align::Center;
        // One line: a long one keeps both ends, like the folder and file of a picture saved.
        t.wrap = false;
        t.ellipsis = platform::TextFitter::Ellipsis::Middle;
    });
    return obj;
}

}  // namespace

void TickerStripTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(Pelk::TickerManager::TICKER_TEMPLATE, &TickerStripTemplate::build);
}

SceneObject& TickerStripTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& strip = ctx.scene().create("Ticker", parent);
    strip.setTag("Ticker");
    strip.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.sizeDelta = {WIDTH, HEIGHT}; });
    strip.add<platform::Image>([](platform::Image& i) {
        i.color = BAR;
        i.cornerRadius = HEIGHT / 2;
        i.raycastTarget = false;
    });
    panel(strip);
    // It places the strip and takes its row when an instance wakes.
    strip.add<Pelk::Ticker>();
    return strip;
}

}  // namespace marlo
