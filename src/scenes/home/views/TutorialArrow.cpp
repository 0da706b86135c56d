/*
 * Shows a looping arrow in whatever container it is given. The caller has to run the returned
 * timeline, and to stop it as well, since hiding only takes the image off the screen.
 */
#include "scenes/home/views/TutorialArrow.h"

#include "common/util/AtlasImage.h"
#include "common/util/DisplayTween.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/time/TimelineBuilder.h"

namespace scenes::home::views {

TutorialArrow::TutorialArrow(const core::texture::TextureFactory& common)
    : _image(common::util::AtlasImage::make(common, "arrow_down")) {
    // With the pivot at the bottom centre, x and y mean the tip.
    _image->setPivot(_image->region().width / 2, _image->region().height);
    _image->setTouchable(false);
}

platform::Timeline TutorialArrow::show(platform::DisplayObjectContainer& container, float x, float y) {
    container.addChild(_image);
    _image->setPosition(x, y);
    const auto yOf = common::util::yOf(_image);
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .loop(0,
              [&](platform::TimelineBuilder& drop) {
                  // The zero-length step puts the arrow back at y at the start of each pass;
                  // without it, the second pass would begin at y + 30 and not move.
                  drop.tween(platform::Duration::zero(), {platform::to(yOf, y)})
                      .tween(platform::Duration::seconds(1), {platform::to(yOf, y + DROP)},
                             platform::Ease::Linear);
              })
        .build();
}

void TutorialArrow::hide() {
    _image->removeFromParent();
}

}  // namespace scenes::home::views
