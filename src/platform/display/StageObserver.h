#pragma once

namespace platform {

class DisplayObject;

// Told of every object that enters or leaves the stage: the added or removed object first, then its
// descendants, parent first and depth first. Callbacks may add, remove or dispose objects.
class StageObserver {
  public:
    virtual ~StageObserver() = default;
    virtual void onAddedToStage(DisplayObject& object) = 0;
    virtual void onRemovedFromStage(DisplayObject& object) = 0;
};

}  // namespace platform
