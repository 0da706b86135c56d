#include "platform/display/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
constexpr float BAR_MIN_HEIGHT = 24;
}  // namespace

ScrollContainer::ScrollContainer(float width, float height)
    : _width(width),
      _height(height),
      _content(std::make_shared<DisplayObjectContainer>()),
      _bar(std::make_shared<Quad>(_barStyle.width, BAR_MIN_HEIGHT, _barStyle.rgb)) {
    setClipRect(Rect{0, 0, width, height});
    _bar->setAlpha(_barStyle.alpha);
    _bar->setTouchable(false);
    addChild(_content);
    addChild(_bar);
    addTouchListener([this](TouchEvent& e) { onTouch(e); });
    placeBar();
}

void ScrollContainer::addItem(DisplayObjectPtr item) {
    _content->addChild(std::move(item));
    updateLayout();
}

void ScrollContainer::removeItems() {
    _content->removeChildren();
    updateLayout();
}

void ScrollContainer::setLayout(std::optional<TiledRowsLayout> layout) {
    _layout = layout;
    updateLayout();
}

void ScrollContainer::updateLayout() {
    if (_layout) {
        _contentHeight = _layout->apply(*_content, _width);
    } else {
        _contentHeight = 0;
        for (const auto& child : _content->children()) {
            _contentHeight = std::max(_contentHeight, child->getBounds(_content.get()).bottom());
        }
    }
    setScrollY(_scrollY);
}

void ScrollContainer::resize(float width, float height) {
    _width = width, _height = height;
    setClipRect(Rect{0, 0, width, height});
    updateLayout();
}

float ScrollContainer::maxScrollY() const {
    return std::max(0.0f, _contentHeight + _bottomMargin - _height);
}

void ScrollContainer::setBottomMargin(float margin) {
    _bottomMargin = margin;
    setScrollY(_scrollY);
}

void ScrollContainer::setBarStyle(const BarStyle& style) {
    _barStyle = style;
    _bar->setColor(style.rgb);
    _bar->setAlpha(style.alpha);
    placeBar();
}

void ScrollContainer::setScrollY(float y) {
    _scrollY = std::clamp(y, 0.0f, maxScrollY());
    _content->setY(-std::round(_scrollY));
    placeBar();
}

void ScrollContainer::placeBar() {
    const float max = maxScrollY();
    _bar->setVisible(max > 0 || _barStyle.alwaysShown);
    const float barHeight = _barStyle.height > 0 ? _barStyle.height
                            : max > 0 ? std::max(BAR_MIN_HEIGHT, _height * _height / (_height + max))
                                      : _height;
    _bar->resize(_barStyle.width, barHeight);
    _bar->setPosition(_width - _barStyle.width - _barStyle.inset,
                      max > 0 ? (_height - barHeight) * _scrollY / max : 0);
}

DisplayObject* ScrollContainer::hitTest(Point local) {
    if (!visible() || !touchable() || !Rect{0, 0, _width, _height}.contains(local)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

void ScrollContainer::onTouch(TouchEvent& event) {
    const float y = event.getLocation(this).y;
    switch (event.phase()) {
        case TouchPhase::Began:
            _touching = true;
            _dragging = false;
            _dragStartY = y;
            _dragStartScroll = _scrollY;
            break;
        case TouchPhase::Moved:
            if (!_touching || !_scrollEnabled) break;
            if (!_dragging && std::abs(y - _dragStartY) >= DRAG_THRESHOLD && maxScrollY() > 0) {
                _dragging = true;
                event.claim(*this);
            }
            if (_dragging) setScrollY(_dragStartScroll - (y - _dragStartY));
            break;
        case TouchPhase::Ended:
            _touching = false;
            _dragging = false;
            break;
    }
}

}  // namespace platform
