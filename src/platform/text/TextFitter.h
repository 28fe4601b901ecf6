#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextWrapper.h"

namespace platform {

// Sets a text into a box: wrapped (or on its own lines), at the largest font size down to a
// floor at which it fits, and at the floor cut with an ellipsis, at the end or, for addresses
// and paths, in the middle.
class TextFitter {
public:
    enum class Ellipsis { End, Middle };

    struct Request {
        std::string_view text;
        float width = 0, height = 0;  // the box, in the units of the metrics
        float fontSize = 0;
        float minScale = 0.7f;  // the floor, as a share of fontSize
        bool wrap = true;
        bool balance = false;
        Ellipsis ellipsis = Ellipsis::End;
    };
    struct Metrics {
        std::function<float(std::string_view line, float fontSize)> width;
        std::function<float(const std::vector<std::string>& lines, float fontSize)> height;
    };
    struct Result {
        std::vector<std::string> lines;
        float fontSize = 0;
        bool shortened = false;  // cut with an ellipsis
        bool operator==(const Result&) const = default;
    };

    // The ellipsis that goes after `text`: "…" after Japanese, whose fonts centre it as that
    // script wants; three full stops after Latin, where the same fonts' "…" would float mid-line.
    static std::string_view ellipsisAfter(std::string_view text);

    Result fit(const Request& request, const Metrics& metrics);
    TextWrapper& wrapper() { return wrapper_; }

private:
    std::vector<std::string> lines(const Request& request, const Metrics& metrics, float fontSize);
    bool fits(const Request& request, const Metrics& metrics, float fontSize,
              const std::vector<std::string>& lines);
    Result shortened(const Request& request, const Metrics& metrics, float fontSize);
    std::string shortenEnd(std::string_view line, float width, const TextWrapper::Measure& measure,
                           bool always);
    std::string shortenMiddle(std::string_view line, float width, const TextWrapper::Measure& measure);

    TextWrapper wrapper_;
};

}  // namespace platform
