/*
 * Builds the stage and the two fades of its cover. The constructor puts only the container in the
 * tree; the bars and the cover are made and placed but stay outside until they are needed.
 * darken() and lighten() return timelines that do nothing until the caller runs them, and they
 * share the cover's alpha, so only one of them should run at a time.
 */
#include "core/scene/views/SceneView.h"

#include "ScreenUtil.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/time/TimelineBuilder.h"

namespace core::scene::views {

namespace {

platform::TweenProperty alphaOf(const std::shared_ptr<platform::DisplayObject>& object) {
    return platform::TweenProperty::of(object, &platform::DisplayObject::alpha,
                                       &platform::DisplayObject::setAlpha);
}

}  // namespace

SceneView::SceneView()
    : _container(std::make_shared<platform::DisplayObjectContainer>()),
      _header(std::make_shared<common::header::views::HeaderView>()),
      _footer(std::make_shared<common::footer::views::FooterView>()) {
    const platform::Rect& screen = ScreenUtil::gameSize();
    _container->setPosition(screen.x, screen.y);
    // The clip rectangle is in the container's own coordinates, hence 0, 0 and not the screen's
    // offset.
    _container->setClipRect(platform::Rect{0, 0, screen.width, screen.height});
    addChild(_container);
    // The footer draws upwards from the container's bottom edge.
    _header->setPosition(_container->x(), _container->y());
    _footer->setPosition(_container->x(), _container->y() + screen.height);
    _modal = std::make_shared<platform::SliceImage>(_common->texture(), _common->getRegion("black"),
                                                    platform::Smoothing::Nearest);
    _modal->setPosition(screen.x, screen.y);
    _modal->setWidth(screen.width);
    _modal->setHeight(screen.height);
}

// Being in the tree is what marks the cover as shown; its alpha alone does not tell.
platform::DisplayObject* SceneView::cover() const {
    return _modal->parent() == this ? _modal.get() : nullptr;
}

platform::Timeline SceneView::darken(std::function<void()> callback, double time) {
    // Only a cover outside the tree starts from clear; one still fading out keeps its alpha, so
    // the picture does not jump.
    if (!cover()) _modal->setAlpha(0);
    addChild(_modal);
    // The time shrinks with the darkness already reached: for 0.2 s and an alpha of 0.4 the fade
    // takes 0.2 * 0.6 = 0.12 s.
    const double remaining = time * (1.0 - _modal->alpha());
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(remaining), {platform::to(alphaOf(_modal), 1)},
               platform::Ease::Linear)
        .call(std::move(callback))
        .build();
}

platform::Timeline SceneView::lighten(std::function<void()> callback) {
    // The final step holds the cover weakly, so it adds no owner and skips the removal if the
    // cover is gone.
    std::weak_ptr<platform::DisplayObject> cover = _modal;
    return platform::TimelineBuilder(platform::TimeBase::Seconds)
        .tween(platform::Duration::seconds(LIGHTEN_TIME), {platform::to(alphaOf(_modal), 0)},
               platform::Ease::Linear)
        .call([cover, callback = std::move(callback)] {
            // The cover leaves the tree before the callback, so a darkening requested from there
            // starts from clear.
            if (auto shown = cover.lock()) shown->removeFromParent();
            if (callback) callback();
        })
        .build();
}

}  // namespace core::scene::views
