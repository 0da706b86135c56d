#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/ListenerList.h"
#include "platform/geom/Matrix.h"
#include "platform/geom/Point.h"
#include "platform/geom/Rect.h"

namespace platform {

class DisplayObjectContainer;
class Painter;
class Stage;
class TouchEvent;

using TouchListener = std::function<void(TouchEvent&)>;
using TouchListenerId = ListenerId;

// A node of the retained display tree, in design pixels. Objects are shared-owned: a container owns its
// children, and anyone may keep an object alive beyond its removal. The parent link does not own.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject() { ++_liveCount; }
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Display objects alive in the process: a screen that has gone must bring it back down.
    static std::size_t liveCount() { return _liveCount; }

    float x() const { return _x; }
    float y() const { return _y; }
    float pivotX() const { return _pivotX; }
    float pivotY() const { return _pivotY; }
    float scaleX() const { return _scaleX; }
    float scaleY() const { return _scaleY; }
    float rotation() const { return _rotation; }
    float alpha() const { return _alpha; }
    bool visible() const { return _visible; }
    bool touchable() const { return _touchable; }
    std::uint32_t tint() const { return _tint; }
    const std::string& name() const { return _name; }

    void setX(float v) { _x = v; }
    void setY(float v) { _y = v; }
    void setPosition(float x, float y) { _x = x, _y = y; }
    void setPivotX(float v) { _pivotX = v; }
    void setPivotY(float v) { _pivotY = v; }
    void setPivot(float x, float y) { _pivotX = x, _pivotY = y; }
    void setScaleX(float v) { _scaleX = v; }
    void setScaleY(float v) { _scaleY = v; }
    void setScale(float v) { _scaleX = _scaleY = v; }
    // Radians, clockwise on screen (y points down).
    void setRotation(float radians) { _rotation = radians; }
    // Clamped to [0, 1]; alpha does not affect hit testing.
    void setAlpha(float v);
    void setVisible(bool v) { _visible = v; }
    void setTouchable(bool v) { _touchable = v; }
    // 0xRRGGBB multiplied with the drawn colour; 0xFFFFFF leaves it unchanged. Multiplies down the tree.
    void setTint(std::uint32_t rgb) { _tint = rgb & 0xFFFFFF; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent; }
    // The root of this object's tree: the parent chain's top object, itself when it has no parent.
    DisplayObject& root();
    // The stage at the root of the tree, or null when the object is not on it.
    Stage* stage() const { return _stage; }
    bool isOnStage() const { return _stage != nullptr; }

    // Transformation from this object's space into its parent's.
    Matrix transformationMatrix() const;
    // Transformation from this object's space into `targetSpace` (null: the root's space).
    Matrix transformationMatrix(const DisplayObject* targetSpace) const;
    // Axis-aligned bounds of this object in `targetSpace` (null: the root's space).
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    // Bounds in the parent's space, scaled and rotated.
    float width() const;
    float height() const;
    // Scales the object so that its width or height in the parent's space is `value`.
    void setWidth(float value);
    void setHeight(float value);

    // Conversion between this object's space and the root's (the stage's design pixels).
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The topmost visible, touchable object of this subtree under `local` (a point in this object's
    // space), or null. Alpha is ignored so that nearly transparent layers still catch touches.
    virtual DisplayObject* hitTest(Point local);

    // Removes the object from its parent; it stays usable and can be added again.
    void removeFromParent();

    // Frees what the object holds (listeners, textures, children). Safe to call any number of times.
    void dispose();
    bool isDisposed() const { return _disposed; }

    TouchListenerId addTouchListener(TouchListener listener);
    void removeTouchListener(TouchListenerId id);
    void removeTouchListeners();
    bool hasTouchListeners() const;
    // Calls this object's listeners with the event; listeners added meanwhile wait for the next event.
    void dispatchTouch(TouchEvent& event);

    // Draws the object's own content in its own space; the painter has applied its transformation.
    virtual void render(Painter&) const {}

  protected:
    // The object's content rectangle in its own space, for bounds and hit tests of leaf objects.
    virtual Rect localBounds() const { return {}; }
    // Subclass part of dispose(), run once.
    virtual void onDispose() {}

  private:
    friend class DisplayObjectContainer;
    friend class Stage;

    const DisplayObject* parentSpace() const;

    float _x = 0, _y = 0, _pivotX = 0, _pivotY = 0, _scaleX = 1, _scaleY = 1, _rotation = 0, _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _disposed = false;
    std::uint32_t _tint = 0xFFFFFF;
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    // The stage this object has been announced on; set and cleared as enter and leave notices go out.
    Stage* _stage = nullptr;

    ListenerList<TouchEvent&> _touchListeners;

    static inline std::size_t _liveCount = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
