#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that owns an ordered list of children; later children are drawn above earlier ones.
class DisplayObjectContainer : public DisplayObject {
  public:
    ~DisplayObjectContainer() override;

    // Adds on top; a child already in this container moves to the top, one in another container moves here.
    void addChild(DisplayObjectPtr child);
    // Inserts at `index` (clamped to the number of children).
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    // Removes the child when it is one of this container's; otherwise does nothing.
    void removeChild(const DisplayObject& child);
    DisplayObjectPtr removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return _children.size(); }
    // The child at `index`, or null when the index is out of range.
    DisplayObject* getChildAt(std::size_t index) const;
    DisplayObjectPtr getChildPtrAt(std::size_t index) const;
    // The child's index, or -1 when it is not a child of this container.
    int getChildIndex(const DisplayObject& child) const;
    // Moves a child to `index` (clamped); does nothing for an object that is not a child.
    void setChildIndex(const DisplayObject& child, std::size_t index);
    // True for this container and every object below it.
    bool contains(const DisplayObject& object) const;
    const std::vector<DisplayObjectPtr>& children() const { return _children; }

    // Stable in-place sort of the children by `less` (two const DisplayObject& arguments). Insertion sort:
    // linear for the nearly sorted lists of per-frame depth ordering, and it allocates nothing.
    template <class Less>
    void sortChildren(Less less) {
        for (std::size_t i = 1; i < _children.size(); ++i) {
            DisplayObjectPtr moving = std::move(_children[i]);
            std::size_t j = i;
            for (; j > 0 && less(*moving, *_children[j - 1]); --j) _children[j] = std::move(_children[j - 1]);
            _children[j] = std::move(moving);
        }
    }

    // Axis-aligned rectangle in this container's space outside which nothing of it is drawn or touched.
    void setClipRect(std::optional<Rect> rect) { _clipRect = rect; }
    const std::optional<Rect>& clipRect() const { return _clipRect; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    // Not touchable or invisible hides the whole subtree from touches.
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) const override;

  protected:
    void onDispose() override;

  private:
    friend class Stage;

    DisplayObjectPtr detachAt(std::size_t index);
    static void announceEnter(DisplayObject& object);
    static void announceLeave(DisplayObject& object);

    std::vector<DisplayObjectPtr> _children;
    std::optional<Rect> _clipRect;
    // Counts changes of the child list, so that a walk over it notices when a callback changed it.
    std::uint64_t _mutations = 0;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace platform
