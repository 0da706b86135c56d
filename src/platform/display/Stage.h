#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/StageObserver.h"

namespace platform {

using FrameListener = std::function<void(double elapsedSeconds)>;
using FrameListenerId = ListenerId;

// The root of the display tree: a fixed logical size in design pixels, a background colour, the observer
// of objects entering and leaving, and the per-frame notice.
class Stage : public DisplayObjectContainer {
  public:
    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 960;

    Stage(int width = DESIGN_WIDTH, int height = DESIGN_HEIGHT);
    ~Stage() override;

    int stageWidth() const { return _width; }
    void resize(int width, int height) { _width = width, _height = height; }
    int stageHeight() const { return _height; }
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb & 0xFFFFFF; }

    void setStageObserver(StageObserver* observer) { _observer = observer; }
    StageObserver* stageObserver() const { return _observer; }

    // The per-frame notice, sent once for every rendered frame.
    FrameListenerId addFrameListener(FrameListener listener);
    void removeFrameListener(FrameListenerId id);
    // Sends the notice; listeners added during it are first called on the next frame.
    void dispatchFrame(double elapsedSeconds);

    // Touches that hit nothing else land on the stage itself.
    DisplayObject* hitTest(Point local) override;

  private:
    int _width;
    int _height;
    std::uint32_t _color = 0;
    StageObserver* _observer = nullptr;
    ListenerList<double> _frameListeners;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
