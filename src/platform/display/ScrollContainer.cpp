#include "platform/display/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/TouchEvent.h"

namespace platform {

namespace {
constexpr float BAR_WIDTH = 6;
constexpr float BAR_MIN_HEIGHT = 24;
}  // namespace

ScrollContainer::ScrollContainer(float width, float height)
    : _width(width),
      _height(height),
      _content(std::make_shared<DisplayObjectContainer>()),
      _bar(std::make_shared<Quad>(BAR_WIDTH, BAR_MIN_HEIGHT, 0x808080)) {
    setClipRect(Rect{0, 0, width, height});
    _bar->setAlpha(0.6f);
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
    return std::max(0.0f, _contentHeight - _height);
}

void ScrollContainer::setScrollY(float y) {
    _scrollY = std::clamp(y, 0.0f, maxScrollY());
    _content->setY(-std::round(_scrollY));
    placeBar();
}

void ScrollContainer::placeBar() {
    const float max = maxScrollY();
    _bar->setVisible(max > 0);
    if (max <= 0) return;
    const float barHeight = std::max(BAR_MIN_HEIGHT, _height * _height / _contentHeight);
    _bar->resize(BAR_WIDTH, barHeight);
    _bar->setPosition(_width - BAR_WIDTH, (_height - barHeight) * _scrollY / max);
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
            if (!_touching) break;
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
