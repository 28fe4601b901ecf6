#pragma once

namespace platform::web {

// ICU's data in the page: a file among the assets instead of a library, cut down to the break
// rules the text layout uses. Told before the first text is broken into lines.
class IcuData {
public:
    static void locate();
};

}  // namespace platform::web
