#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace platform {

void Quad::render(Painter& painter) const {
    painter.fillRect(localBounds(), _color);
}

}  // namespace platform
