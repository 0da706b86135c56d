#pragma once

#include "platform/text/TextAlign.h"

namespace platform {

class DisplayObjectContainer;

// Places a container's children in tiles the size of the largest child, in rows that fill the
// available width, left to right and top to bottom; each child is centred in its tile.
struct TiledRowsLayout {
    float horizontalGap = 0;
    float verticalGap = 0;
    float paddingTop = 0;
    float paddingRight = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    // Where the rows sit when they do not fill the width exactly.
    HAlign horizontalAlign = HAlign::Left;

    // Lays out the children of `content` across `width`; returns the height the tiles take, paddings
    // included.
    float apply(DisplayObjectContainer& content, float width) const;
};

}  // namespace platform
