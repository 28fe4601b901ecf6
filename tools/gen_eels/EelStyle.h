#pragma once
#include <string>

namespace gen_eels {

// The colours of one kind of eel: a pastel body, an outline of the same hue darker, a lighter
// belly and the spots along its back.
struct EelStyle {
    std::string name;  // the file prefix: yellow_anago, goma_anago
    std::string body;
    std::string outline;
    std::string belly;
    std::string spot;
    float spotRadius;

    static EelStyle yellow();
    static EelStyle goma();
};

}  // namespace gen_eels
