#include "platform/display/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

float TiledRowsLayout::apply(DisplayObjectContainer& content, float width) const {
    const std::size_t count = content.numChildren();
    if (count == 0) return paddingTop + paddingBottom;
    float tileW = 0, tileH = 0;
    for (const auto& child : content.children()) {
        Rect bounds = child->getBounds(&content);
        tileW = std::max(tileW, bounds.width);
        tileH = std::max(tileH, bounds.height);
    }
    const float inner = width - paddingLeft - paddingRight;
    const std::size_t columns =
        tileW > 0 ? std::max<std::size_t>(
                        1, std::size_t(std::floor((inner + horizontalGap) / (tileW + horizontalGap))))
                  : count;
    const std::size_t rows = (count + columns - 1) / columns;

    const std::size_t used = std::min(columns, count);
    const float rowWidth = float(used) * tileW + float(used - 1) * horizontalGap;
    float left = paddingLeft;
    if (horizontalAlign == HAlign::Center) left += std::floor((inner - rowWidth) / 2);
    if (horizontalAlign == HAlign::Right) left += inner - rowWidth;

    for (std::size_t i = 0; i < count; ++i) {
        DisplayObject& child = *content.getChildAt(i);
        const float tileX = left + float(i % columns) * (tileW + horizontalGap);
        const float tileY = paddingTop + float(i / columns) * (tileH + verticalGap);
        // Move the child so that its bounds are centred in the tile, whatever its pivot.
        Rect bounds = child.getBounds(&content);
        child.setX(child.x() + tileX + std::floor((tileW - bounds.width) / 2) - bounds.x);
        child.setY(child.y() + tileY + std::floor((tileH - bounds.height) / 2) - bounds.y);
    }
    return paddingTop + float(rows) * tileH + float(rows - 1) * verticalGap + paddingBottom;
}

}  // namespace platform
