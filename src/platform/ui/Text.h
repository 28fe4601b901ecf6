#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A text label laid into its rectangle. A text being composed by the input method is drawn
// greyed and underlined after the text, on one line.
class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 28;  // canvas units
    DrawItem::Align hAlign = DrawItem::Align::Start;
    DrawItem::Align vAlign = DrawItem::Align::Center;
    bool wrap = true;
    bool bold = false;

    std::string composition;
    Color compositionColor;
    bool caret = false;  // a caret after the text: the label of a focused input field

    // The height the text needs at a width (canvas units), measured at the pixel size it is drawn.
    float preferredHeight(float width, float pixelsPerUnit) const;

    void appendTo(DrawList& list, const UiNode& node) override;

private:
    void appendEditing(DrawList& list, const DrawItem& box, float groupAlpha);
};

}  // namespace platform
