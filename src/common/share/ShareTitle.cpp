/*
 * Adds a title plate, an optional attribute icon and the title text to a screen, in that drawing
 * order, with the text on top.
 */
#include "common/share/ShareTitle.h"

#include "common/util/AttributeIcon.h"
#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace common::share {

void addShareTitle(platform::DisplayObjectContainer& screen, const core::texture::TextureFactory& common,
                   const std::string& text, float boxWidth, int attr, float y) {
    auto plate = util::centredImage(common, "back_title");
    plate->setPosition(0, y);
    screen.addChild(plate);
    auto title = util::centredText(text, boxWidth, 30);
    title->setPosition(0, y);
    title->setTouchable(false);
    if (const auto icon = util::attributeIconRegion(attr)) {
        // The box is placed by its centre; the icon goes by where the glyphs begin.
        const float textLeft = title->textBounds().x - title->pivotX();
        auto image = util::centredImage(common, *icon);
        // Follows the drawn text, not the box: with a pivot of 200 and glyphs beginning at 120,
        // textLeft is -80 and the icon's centre goes to -100.
        image->setPosition(textLeft - 20, y);
        screen.addChild(image);
    }
    screen.addChild(title);
}

}  // namespace common::share
