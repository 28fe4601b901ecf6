#pragma once
#include <string>

#include "platform/text/TextFitter.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A text label laid into its rectangle, never outside it: wrapped by the Unicode rules (or on
// its own lines), its font shrunk down to a floor to fit, then cut with an ellipsis. A text
// being composed by the input method is drawn greyed and underlined after the text, on one line.
class Text : public Graphic {
public:
    Text();

    std::string text;
    float fontSize = 28;  // canvas units
    DrawItem::Align hAlign = DrawItem::Align::Start;
    DrawItem::Align vAlign = DrawItem::Align::Center;
    bool wrap = true;
    bool bold = false;
    // Lines of even length (a dialog's message), so the last is not one short word.
    bool balance = false;
    float minScale = 0.7f;  // the smallest font, as a share of fontSize
    TextFitter::Ellipsis ellipsis = TextFitter::Ellipsis::End;

    std::string composition;
    Color compositionColor;
    bool caret = false;     // a caret after the text: the label of a focused input field
    bool selected = false;  // the whole text is selected: drawn on a highlight

    // The height the text needs at a width (canvas units), measured at the pixel size it is drawn.
    float preferredHeight(float width, float pixelsPerUnit) const;

    void appendTo(DrawList& list, const UiNode& node) override;
    // How the text is set into a box of that size in pixels, at fontSize in pixels.
    const TextFitter::Result& fitted(float width, float height, float pixelFontSize) const;

private:
    void appendEditing(DrawList& list, const DrawItem& box, float groupAlpha);

    struct Fitted {
        TextFitter::Request request;
        std::string text;
        bool bold = false;
        TextFitter::Result result;
    };
    const TextFitter::Result& fit(Fitted& slot, float width, float height, float pixelFontSize) const;
    // The last setting measured for a layout and the last drawn: most frames ask for the same.
    mutable Fitted measured_, drawn_;
};

}  // namespace platform
