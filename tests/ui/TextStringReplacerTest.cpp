/*
 * Checks that a TextStringReplacer writes its looked-up string into the Text on the same object
 * when the first frame runs, and that later changes to its arguments have no effect. On an object
 * without a Text it does nothing.
 */
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "ui/StringManager.h"
#include "ui/StringTableRun.h"
#include "ui/TextStringReplacer.h"

namespace {

using marlo::test::StringTableRun;

const char* TABLE = "key,ja,en\nGREET,[p1]さん<br>こんにちは,Hi [p1]<br>there\n";

TEST(TextStringReplacer, LabelGetsTextWhenSceneStarts) {
    StringTableRun run(TABLE, "ja");
    auto& obj = run.ctx().scene().create("Label");
    auto& label = obj.add<platform::Text>([](platform::Text& t) { t.text = "placeholder"; });
    obj.add<TextStringReplacer>([](TextStringReplacer& r) {
        r.string_key = "GREET";
        r.replace_args = {"もも"};
    });
    // Adding the components leaves the label as it was; the replacement comes with the frame.
    EXPECT_EQ(label.text, "placeholder");
    run.ctx().runFrame(1.0f / 60);
    EXPECT_EQ(label.text, "ももさん\nこんにちは");
}

TEST(TextStringReplacer, LabelIsNotUpdatedLater) {
    StringTableRun run(TABLE, "en");
    auto& obj = run.ctx().scene().create("Label");
    auto& label = obj.add<platform::Text>();
    // No arguments are set, so [p1] remains in the text while the <br> still becomes a line feed.
    auto& replacer = obj.add<TextStringReplacer>([](TextStringReplacer& r) { r.string_key = "GREET"; });
    run.ctx().runFrame(1.0f / 60);
    EXPECT_EQ(label.text, "Hi [p1]\nthere");
    replacer.replace_args = {"Momo"};
    run.ctx().runFrame(1.0f / 60);
    EXPECT_EQ(label.text, "Hi [p1]\nthere");
}

TEST(TextStringReplacer, ObjectWithoutLabelIsLeftAlone) {
    StringTableRun run(TABLE, "en");
    auto& obj = run.ctx().scene().create("NoLabel");
    obj.add<TextStringReplacer>([](TextStringReplacer& r) { r.string_key = "GREET"; });
    run.ctx().runFrame(1.0f / 60);
    // The manager is created on first use, so its absence shows that no string was looked up.
    EXPECT_EQ(run.ctx().scene().find("StringManager"), nullptr);
}

}  // namespace
