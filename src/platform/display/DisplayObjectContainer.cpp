/*
 * Keeps an ordered list of children, drawn from first to last and hit-tested from last to first.
 * Adding and removing change the list and the parent link first and announce the subtree to the
 * stage's observer afterwards, so the observer sees the tree in its new state. A removed child
 * then goes to DeferredRelease, which keeps it alive beyond the call. The _mutations counter rises
 * with changes to the list, which is how the announcement walks notice that it changed under them.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/display/DeferredRelease.h"
#include "platform/display/Stage.h"
#include "platform/render/Painter.h"

namespace platform {

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child that someone else still owns would otherwise keep a pointer to a container that is
    // gone.
    for (auto& child : _children) child->_parent = nullptr;
}

void DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    std::size_t top = _children.size();
    // A child already here is moved, not inserted, so with three children the top is index 2, not
    // 3.
    if (child && child->_parent == this) --top;
    addChildAt(std::move(child), top);
}

void DisplayObjectContainer::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child || child.get() == this) return;
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    child->removeFromParent();
    // Clamped only after the removal, which can run an observer that changes this list.
    index = std::min(index, _children.size());
    child->_parent = this;
    _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child);
    ++_mutations;
    if (_stage) announceEnter(*child);
}

void DisplayObjectContainer::removeChild(const DisplayObject& child) {
    int index = getChildIndex(child);
    if (index >= 0) removeChildAt(static_cast<std::size_t>(index));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= _children.size()) return nullptr;
    DisplayObjectPtr child = detachAt(index);
    // The parent link is already null here; announceLeave ignores an object whose parent is still
    // on the stage.
    announceLeave(*child);
    DeferredRelease::hold(child);
    return child;
}

void DisplayObjectContainer::removeChildren() {
    while (!_children.empty()) removeChildAt(_children.size() - 1);
}

DisplayObjectPtr DisplayObjectContainer::detachAt(std::size_t index) {
    DisplayObjectPtr child = std::move(_children[index]);
    _children.erase(_children.begin() + static_cast<std::ptrdiff_t>(index));
    ++_mutations;
    child->_parent = nullptr;
    return child;
}

DisplayObject* DisplayObjectContainer::getChildAt(std::size_t index) const {
    return index < _children.size() ? _children[index].get() : nullptr;
}

DisplayObjectPtr DisplayObjectContainer::getChildPtrAt(std::size_t index) const {
    return index < _children.size() ? _children[index] : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    if (child._parent != this) return -1;
    for (std::size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == &child) return static_cast<int>(i);
    }
    return -1;
}

// `index` is the position the child ends up at, with the others closing up around it. In A B C D,
// moving A to 2 gives B C A D, and moving D to 1 gives A D B C.
void DisplayObjectContainer::setChildIndex(const DisplayObject& child, std::size_t index) {
    int current = getChildIndex(child);
    if (current < 0) return;
    index = std::min(index, _children.size() - 1);
    auto from = _children.begin() + current;
    auto to = _children.begin() + static_cast<std::ptrdiff_t>(index);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else if (to < from) {
        std::rotate(to, from, from + 1);
    }
    ++_mutations;
}

bool DisplayObjectContainer::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->_parent) {
        if (o == this) return true;
    }
    return false;
}

Rect DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    Matrix toTarget = transformationMatrix(targetSpace);
    // An empty container still has a place: a rectangle of no size at its own origin.
    if (_children.empty()) {
        Point origin = toTarget.transform({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    Rect bounds = _children.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < _children.size(); ++i)
        bounds = bounds.united(_children[i]->getBounds(targetSpace));
    // The clip rectangle is in this container's space, so it is mapped to the target before it
    // cuts the children's united bounds.
    if (_clipRect) bounds = bounds.intersection(toTarget.transformBounds(*_clipRect));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    // The last child is drawn last, so it is asked first. The container does not return itself: a
    // point that hits no child gives null.
    for (std::size_t i = _children.size(); i-- > 0;) {
        DisplayObject& child = *_children[i];
        const Matrix toParent = child.transformationMatrix();
        // A child scaled to nothing covers nothing; inverting its transformation would map every point
        // onto its origin and let it catch every touch.
        if (toParent.a * toParent.d - toParent.b * toParent.c == 0) continue;
        if (DisplayObject* hit = child.hitTest(toParent.inverted().transform(local))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) const {
    if (_clipRect) painter.pushClip(*_clipRect);
    for (const auto& child : _children) painter.drawObject(*child);
    if (_clipRect) painter.popClip();
}

void DisplayObjectContainer::onDispose() {
    // The list is read anew on each pass, since disposing a child may change it. The local pointer
    // keeps the child alive, and removeChild does nothing if the child has already left.
    while (!_children.empty()) {
        DisplayObjectPtr child = _children.back();
        child->dispose();
        removeChild(*child);
    }
}

// Both announcements walk the subtree parent first, depth first. Observers may change the tree while
// being told; each object's stage link records whether it has been announced, so every object is told
// at most once, and a walk over a child list starts again from its beginning whenever that list changed.
void DisplayObjectContainer::announceEnter(DisplayObject& object) {
    Stage* stage = object._parent ? object._parent->_stage : nullptr;
    if (!stage || object._stage) return;
    // Set before the observer is told: children it adds to this object are then announced by
    // addChildAt itself, and the walk below passes over them.
    object._stage = stage;
    if (StageObserver* observer = stage->stageObserver()) observer->onAddedToStage(object);
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (!container) return;
    // Stops as soon as an observer has taken the container off this stage.
    for (std::size_t i = 0; i < container->_children.size() && container->_stage == stage;) {
        DisplayObjectPtr child = container->_children[i];
        std::uint64_t before = container->_mutations;
        if (!child->_stage) announceEnter(*child);
        // If the list changes while index 2 is being handled, the walk goes back to 0; children
        // announced before are skipped by their stage link.
        i = container->_mutations == before ? i + 1 : 0;
    }
}

void DisplayObjectContainer::announceLeave(DisplayObject& object) {
    Stage* stage = object._stage;
    if (!stage || (object._parent && object._parent->_stage == stage)) return;
    // Cleared before the observer is told, so that an object it puts back on the stage is
    // announced as entering again.
    object._stage = nullptr;
    if (StageObserver* observer = stage->stageObserver()) observer->onRemovedFromStage(object);
    auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
    if (!container) return;
    // Stops once the container is on a stage again, as its children are then no longer leaving.
    for (std::size_t i = 0; i < container->_children.size() && !container->_stage;) {
        DisplayObjectPtr child = container->_children[i];
        std::uint64_t before = container->_mutations;
        if (child->_stage) announceLeave(*child);
        i = container->_mutations == before ? i + 1 : 0;
    }
}

}  // namespace platform
