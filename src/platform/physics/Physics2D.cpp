#include "platform/physics/Physics2D.h"

namespace platform {

void Physics2D::step(Scene&) {}

}  // namespace platform
