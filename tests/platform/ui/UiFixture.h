/*
 * Shared base for the UI tests: it owns a test context with its own scene and offers helpers that
 * build canvases and rectangles, feed pointer input and read back screen positions. Objects are
 * created in the context's scene, so references to them are good only while the fixture lives. The
 * pointer helpers advance time as well as sending input.
 */
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/core/Context.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestContext.h"

namespace platform {
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Rect. Failed
// comparisons then print the four numbers.
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace platform

namespace marlo::test {

// A run whose screen matches the 640x1136 reference, so canvas units are pixels, with helpers
// that build UI objects the way the game's scene code does.
class UiFixture : public ::testing::Test {
protected:
    // Runs before a derived fixture's constructor, which can therefore already build UI at this
    // size.
    UiFixture() { t.backend().setScreenSize({640, 1136}); }

    platform::Context& ctx() { return t.ctx(); }
    platform::Scene& scene() { return t.ctx().scene(); }

    platform::SceneObject& canvas(const std::string& name, int sortOrder = 0) {
        platform::SceneObject& obj = scene().create(name);
        obj.add<platform::Canvas>([&](platform::Canvas& c) { c.sortOrder = sortOrder; });
        return obj;
    }

    // A fixed-size rectangle at an anchor of its parent.
    platform::SceneObject& box(const std::string& name, platform::SceneObject& parent,
                               platform::Vector2 position, platform::Vector2 size,
                               platform::Vector2 anchor = {0.5f, 0.5f}) {
        // Both anchors are the same point, so the size does not depend on the parent's. The pivot
        // keeps its default, the centre: `position` places the middle of the box, with y up.
        platform::SceneObject& obj = scene().create(name, &parent);
        obj.add<platform::RectTransform>([&](platform::RectTransform& rt) {
            rt.setAnchor(anchor);
            rt.anchoredPosition = position;
            rt.sizeDelta = size;
        });
        return obj;
    }

    platform::SceneObject& panel(const std::string& name, platform::SceneObject& parent,
                                 platform::Vector2 position, platform::Vector2 size,
                                 platform::Vector2 anchor = {0.5f, 0.5f}) {
        platform::SceneObject& obj = box(name, parent, position, size, anchor);
        obj.add<platform::Image>();
        return obj;
    }

    // One event and one frame per call, so a tap takes two frames.
    void down(platform::Vector2 at) {
        ctx().input().feedPointerDown(at);
        t.frames(1);
    }
    void move(platform::Vector2 at) {
        ctx().input().feedPointerMove(at);
        t.frames(1);
    }
    void up(platform::Vector2 at) {
        ctx().input().feedPointerUp(at);
        t.frames(1);
    }
    void tap(platform::Vector2 at) {
        down(at);
        up(at);
    }

    // The object must have a RectTransform. Without a rectangle the check fails but the test goes
    // on with zeros, because a fatal gtest assertion cannot be used in a function that returns a
    // value.
    platform::Rect screenRect(platform::SceneObject& obj) {
        auto r = obj.get<platform::RectTransform>()->screenRect();
        EXPECT_TRUE(r.has_value());
        return r.value_or(platform::Rect{});
    }

    TestContext t;
};

}  // namespace marlo::test
