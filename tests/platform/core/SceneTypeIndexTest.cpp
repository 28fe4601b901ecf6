#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Context.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
// A second base beside Component: what a find returns is the Marked part, not the Component.
struct Marked {
    virtual ~Marked() = default;
    int mark = 7;
};
struct Mixed : Component, Marked {};

class SceneTypeIndexTest : public ::testing::Test {
protected:
    template <class T>
    T& add() {
        return scene().create("o").add<T>();
    }
    Scene& scene() { return t.ctx().scene(); }
    marlo::test::TestContext t;
};

// Each class's lists are worked out once: a list asked for after a class was seen must still take
// that class's components, old and new, and no other class's.
TEST_F(SceneTypeIndexTest, FindsByTypeTakeEveryMatchWhetherAddedBeforeOrAfterTheFirstAsk) {
    Derived& d1 = add<Derived>();
    Other& o1 = add<Other>();
    EXPECT_EQ(scene().findAllOf<Base>(), (std::vector<Base*>{&d1}));
    Derived& d2 = add<Derived>();
    Base& b1 = add<Base>();
    Other& o2 = add<Other>();
    EXPECT_EQ(scene().findAllOf<Base>(), (std::vector<Base*>{&d1, &d2, &b1}));
    EXPECT_EQ(scene().findAllOf<Other>(), (std::vector<Other*>{&o1, &o2}));
    Derived& d3 = add<Derived>();
    Other& o3 = add<Other>();
    EXPECT_EQ(scene().findAllOf<Base>(), (std::vector<Base*>{&d1, &d2, &b1, &d3}));
    EXPECT_EQ(scene().findAllOf<Other>(), (std::vector<Other*>{&o1, &o2, &o3}));
    EXPECT_EQ(scene().findAllOf<Derived>(), (std::vector<Derived*>{&d1, &d2, &d3}));
}

// An object's look-up remembers classes that are not what it asks for; asked again and again,
// on objects of other mixes, it still gives the first component that is one.
TEST_F(SceneTypeIndexTest, AnObjectsLookUpGivesItsFirstComponentOfTheClassEveryTime) {
    SceneObject& mixed = scene().create("mixed");
    mixed.add<Other>();
    Derived& derived = mixed.add<Derived>();
    Base& mixedBase = mixed.add<Base>();
    SceneObject& plain = scene().create("plain");
    plain.add<Other>();
    Base& base = plain.add<Base>();
    SceneObject& none = scene().create("none");
    none.add<Other>();
    none.add<Mixed>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(mixed.get<Base>(), &derived);
        EXPECT_EQ(mixed.get<Derived>(), &derived);
        EXPECT_EQ(plain.get<Base>(), &base);
        EXPECT_EQ(plain.get<Derived>(), nullptr);
        EXPECT_EQ(none.get<Base>(), nullptr);
        EXPECT_EQ(none.getAll<Marked>().size(), 1u);
        EXPECT_EQ(mixed.getAll<Base>(), (std::vector<Base*>{&derived, &mixedBase}));
    }
}

TEST_F(SceneTypeIndexTest, AFindBySecondBaseGivesThatPartOfEachMatch) {
    Mixed& before = add<Mixed>();
    ASSERT_EQ(scene().findAllOf<Marked>().size(), 1u);
    Mixed& after = add<Mixed>();
    add<Other>();
    std::vector<Marked*> found = scene().findAllOf<Marked>();
    EXPECT_EQ(found, (std::vector<Marked*>{static_cast<Marked*>(&before), static_cast<Marked*>(&after)}));
    EXPECT_EQ(found[1]->mark, 7);
}

}  // namespace
