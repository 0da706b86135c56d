#pragma once

#include <optional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/TiledRowsLayout.h"

namespace platform {

// A vertically scrolling viewport: its items lie in a content container that is clipped to the box and
// moved by the scroll position. Dragging scrolls; once a drag passes a few pixels the scroll container
// takes the touch over, so the item under the finger sees no "ended". A bar at the right edge shows
// the position while the content is taller than the box.
class ScrollContainer : public DisplayObjectContainer {
  public:
    static constexpr float DRAG_THRESHOLD = 8;

    // How the bar looks: a height of 0 sizes the thumb by the visible share of the content; a bar
    // always shown stays at the top while the content fits the box.
    struct BarStyle {
        float width = 6;
        float height = 0;
        std::uint32_t rgb = 0x808080;
        float alpha = 0.6f;
        bool alwaysShown = false;
        // How far left of the container's right edge the bar's right edge lies.
        float inset = 0;
    };

    ScrollContainer(float width, float height);

    DisplayObjectContainer& content() { return *_content; }
    // Adds an item to the content and lays the content out again.
    void addItem(DisplayObjectPtr item);
    void removeItems();
    // Lays the items out in tiled rows from now on (and at once).
    void setLayout(std::optional<TiledRowsLayout> layout);
    // Places the items again (after their sizes changed) and measures the content.
    void updateLayout();
    // The content's height when no layout places the items: the bottom of their bounds.
    float contentHeight() const { return _contentHeight; }

    float viewWidth() const { return _width; }
    float viewHeight() const { return _height; }
    void resize(float width, float height);
    float scrollY() const { return _scrollY; }
    float maxScrollY() const;
    // Added to the measured content height for the scroll range (negative shortens it): room below
    // the last item, or items whose boxes reach further down than what they show.
    void setBottomMargin(float margin);
    // Whether dragging scrolls; a locked list leaves every touch to its items.
    void setScrollEnabled(bool enabled) { _scrollEnabled = enabled; }
    bool scrollEnabled() const { return _scrollEnabled; }
    // Clamped to [0, maxScrollY()].
    void setScrollY(float y);
    bool isDragging() const { return _dragging; }
    void setScrollBarColor(std::uint32_t rgb) { _bar->setColor(rgb); }
    void setBarStyle(const BarStyle& style);
    const Quad& bar() const { return *_bar; }

    // The whole box catches touches, so drags in the gaps between items scroll too.
    DisplayObject* hitTest(Point local) override;

  private:
    void onTouch(TouchEvent& event);
    void placeBar();

    float _width, _height;
    std::shared_ptr<DisplayObjectContainer> _content;
    BarStyle _barStyle;
    std::shared_ptr<Quad> _bar;
    std::optional<TiledRowsLayout> _layout;
    float _contentHeight = 0;
    float _bottomMargin = 0;
    bool _scrollEnabled = true;
    float _scrollY = 0;
    float _dragStartY = 0;
    float _dragStartScroll = 0;
    bool _touching = false;
    bool _dragging = false;
};

using ScrollContainerPtr = std::shared_ptr<ScrollContainer>;

}  // namespace platform
