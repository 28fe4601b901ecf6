#include "EelStyle.h"

namespace gen_eels {

// Lemon with peach freckles.
EelStyle EelStyle::yellow() {
    return {"yellow_anago", "#FFF3A3", "#D9C25A", "#FFFBD9", "#FFBE85", 3.2f};
}

// Cream with sesame dots.
EelStyle EelStyle::goma() {
    return {"goma_anago", "#FFF8EC", "#C9B9A0", "#FFFFFF", "#6E6470", 2.3f};
}

}  // namespace gen_eels
