#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// A vertical scroll container: its own rectangle is the window and clips what lies below it;
// the content hangs from the window's top (anchor and pivot at the top) and is dragged up and
// down within its height.
class ScrollView : public Component {
  public:
    Ref<RectTransform> content;  // none: the descendant "Content" or "Viewport/Content"

    // How far the content is scrolled up, in canvas units (0: its top at the window's top).
    float offset() const;
    // Scrolls to an offset, kept between 0 and maxOffset().
    void setOffset(float units);
    // The height of the content that does not fit in the window.
    float maxOffset() const;

  private:
    RectTransform* contentRect() const;
};

}  // namespace platform
